#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "foundation/actions/condition.h"

class SpriteRenderer;

namespace Actions {

// Functions of a node's own clock.
using Move = std::function<Vec2(float)>;
using Rotate = std::function<float(float)>;
using Scale = std::function<Vec2(float)>;

// A small scheduler for one object: each frame it fires the events that are due, then moves, turns and scales the
// object. actions.h builds the events. An operation with a delay of 0 acts at once.
class Node : public Component {
public:
    // What the nodes read of a run in play: whether it is paused, and where its hero stands, none outside a run. The
    // run registers it before main, so that the actions sit below it.
    struct RunSource {
        bool (*paused)() = nullptr;
        std::optional<Vec2> (*heroPosition)() = nullptr;
    };
    static void SetRunSource(RunSource source);

    // Until something calls this each frame, every time-sensitive node steps by a sixtieth of a second.
    static void UpdateNodeTime();
    // Shared by all nodes: the step of the time-sensitive ones, and where the hero is.
    static float& deltaTime();
    static Vec2& playerPos();
    static float FrameToTime(float frames) { return Time::Delta() * frames; }

    void OnCreate() override { angle = GetNode().LocalRotation(); }
    void Update() override;
    void nodeUpdate();
    void schedule(ActionEvent event) { events.push_back(std::move(event)); }
    float stepTime() const;

    void setVelocity(Move move, float delay = 0);
    void setVelocity(Vec2 newVelocity, float delay = 0);
    void addVelocity(Vec2 extra, float delay = 0);
    void setAcceleration(Vec2 newAcceleration, float delay = 0);
    // Along the velocity, or with an offset along the facing turned by it.
    void setAcceleration(float amount, float delay, float angleOffset);
    void releaseMoveDelegate(float delay = 0);
    void setPalstance(float degreesPerStep) { palstance = degreesPerStep; }
    // Faces the way of travel while accelerating.
    void setCheckRotate(float offset);

    void beginTick(float delay = 0);
    void resetTick(float delay = 0);
    // Always waits for a step, even with no delay.
    void pauseTick(float delay, bool keepOperating);
    // Runs the clock for a while, then stops it and sets it back.
    void tempTick(float time, bool keepOperating);
    void retainTick(float time, float delay);
    void setAwake(bool awake) { tick = operating = awake; }
    void setTimeSensitive(bool sensitive) { timeSlowSensitive = sensitive; }

    float getAngle() const { return angle; }
    float getRotation(float offset) const { return Repeat(GetNode().Rotation(), 360) - 90 + offset; }
    Vec2 getDirection(float offset) const { return FromAngle(angle - 90 + offset); }
    // In -90..270.
    float getPlayerDirection() const;

    virtual void setOpacity(float opacity);
    // Back to the pool.
    virtual void removeSelf(float delay = 0);

    Ref<SpriteRenderer> m_SprFly;
    Vec2 velocity{0, 0};
    Vec2 acceleration{0, 0};
    Move moveBy = [](float) { return Vec2{0, 0}; };
    Scale scaleWith = [](float) { return Vec2{1, 1}; };
    Rotate rotateBy = [](float) { return 0.0f; };
    float angle = 0;
    float palstance = 0;  // Degrees a step, not a second.
    float angularAcceleration = 0;
    float checkRotateOffset = 0;
    float localTime = 0;
    bool checkRotate = false;
    bool moveByDelegate = false;
    bool scaleByDelegate = false;
    bool rotateByDelegate = false;
    bool moveByNode = true;
    bool rotateByNode = true;
    bool tick = false;
    bool bRetainTick = true;
    bool timeSlowSensitive = true;
    bool pauseMenuItem = false;  // Keeps going while the run is paused.
    bool operating = false;

private:
    void After(float delay, Action<> change);
    void FireEvents();
    void StepMove();
    void StepTurn();

    std::vector<ActionEvent> events;
};

}  // namespace Actions
