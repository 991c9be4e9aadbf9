#pragma once

#include <vector>

#include "engine/physics/collider_index.h"

// Turns what touches what into enter, stay and exit hooks. No game code runs during a step: everything is noted, and
// delivered afterwards, exits first and otherwise in the order in which the colliders were switched on.
class Contacts {
public:
    enum class Change : uint8_t { Exit, Enter, Stay };

    // From Box2D. `normal` points from `a` to `b`.
    void NoteSolid(Change change, Collider& a, Collider& b, Vec2 normal = {0, 0}, Vec2 point = {0, 0});
    void FindTriggers(const ColliderIndex& index, const LayerMatrix& matrix);
    void Deliver();
    // A collider that is being destroyed cannot wait for the next step.
    void EndAllOf(const Collider& collider);

private:
    struct Report {
        // The two serials, the older in the upper half; `first` is the older collider.
        uint64_t key = 0;
        Change change = Change::Enter;
        bool solid = false;
        // Either of a trigger pair hears stays.
        bool stay = false;
        Ref<Collider> first;
        Ref<Collider> second;
        // From the first to the second.
        Vec2 normal{0, 0};
        Vec2 point{0, 0};
    };

    // A trigger pair as a step finds it: a report without what only solids and delivery need, a cache line each.
    struct alignas(64) Pair {
        uint64_t key = 0;
        bool stay = false;
        Ref<Collider> first;
        Ref<Collider> second;

        Report As(Change change) const {
            return {.key = key, .change = change, .stay = stay, .first = first, .second = second};
        }
    };

    static Report Between(Collider& a, Collider& b);
    static void Fill(Pair& pair, const ColliderIndex::Entry& a, const ColliderIndex::Entry& b);
    static void Tell(const Report& report, Collider& own, Collider& other, Vec2 normal);
    void CollectSolids();
    void Deliver(const Report& report);

    struct Place {
        uint64_t key = 0;  // Zero where empty: no serial is.
        uint32_t index = 0;
    };

    // Where the pairs of each collider are among this step's.
    struct LifePlace {
        uintptr_t slot = 0;
        uint32_t index = 0;
    };

    void PlaceTouchedBefore();
    const Place* FindTouchedBefore(uint64_t key) const;
    void IndexByLife();

    // The trigger pairs of this step and of the one before, in the order found.
    std::vector<Pair> m_Touching;
    std::vector<Pair> m_TouchedBefore;
    // Where each pair of the step before is in it, by key; and whether it goes on touching.
    std::vector<Place> m_Places;
    std::vector<uint8_t> m_Continued;
    // Made at the first EndAllOf after a step: two places for each of this step's pairs, by the colliders' lives.
    std::vector<LifePlace> m_ByLife;
    bool m_ByLifeReady = false;
    std::vector<Report> m_SolidNotes;
    std::vector<Report> m_Due;
    size_t m_Delivered = 0;
    // Pairs that ended before their enter could be delivered, and so get no exit either.
    std::vector<uint64_t> m_Unannounced;
};
