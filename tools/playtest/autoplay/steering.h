#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "playtest/autoplay/field.h"

// Where the hero should walk next, chosen as a careful player would: away from what would touch it in the next
// second (enemies where they are heading, bullets along their flight), towards the pickup that is worth the walk,
// off the walls and clear of the holes, and never standing still for long. Remembers the last choice, so that it does
// not dither, the ways that turned out blocked, and the pickups that it could not get nearer to.
class Steering {
public:
    // A unit vector, or zero to stand.
    Vec2 Choose(const Field& field, float frameSeconds);

private:
    float Danger(const Field& field, Vec2 direction) const;
    float Gain(const Field& field, Vec2 direction, const FieldPickup* goal) const;
    const FieldPickup* PickGoal(const Field& field) const;
    void NoteProgress(const Field& field, float frameSeconds);
    void NoteGoal(const Field& field, const FieldPickup* goal, float frameSeconds);
    bool GaveUpOn(Vec2 place) const;

    Vec2 m_Heading{0, 0};
    Vec2 m_LastHero{0, 0};
    float m_PushedFor = 0;  // seconds the same heading has been pushed
    float m_Moved = 0;      // how far the hero got meanwhile
    Vec2 m_Blocked{0, 0};   // a way that the hero could not go
    float m_BlockedFor = 0;
    float m_Clock = 0;
    // The walk to a pickup: where it began, the pickup fetched now, how near the hero has got to it, and for how long
    // it has got no nearer.
    std::optional<Vec2> m_Goal;
    Vec2 m_GoalAt{0, 0};
    float m_GoalNearest = 0;
    float m_GoalStalled = 0;
    struct GivenUp {
        Vec2 place;
        float left;  // seconds until the pickups there count again
    };
    std::vector<GivenUp> m_GivenUp;
};
