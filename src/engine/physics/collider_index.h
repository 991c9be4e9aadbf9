#pragma once

#include <array>
#include <bit>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"

// Every collider that is switched on, by layer, and within a layer from left to right as of the last step. Triggers are
// found here and not by Box2D, which only reports contacts of dynamic bodies and tracks pairs that nobody asks about:
// a thousand gems lying around must cost next to nothing.
class ColliderIndex {
public:
    struct Entry {
        Ref<Collider> collider;
        uint32_t serial = 0;
        // As of the last Reconcile: a trigger without a fixture that nothing has changed since, which the next one
        // passes over without looking at it, and whether it hears triggers.
        bool settled = false;
        bool mayListen = false;
        // As of the last Measure. The bounds include the travel of a continuous body.
        bool isTrigger = false;
        bool listens = false;
        bool hearsStay = false;
        // It keeps a list of colliders that it ignores, which may be empty all the same.
        bool ignoresSome = false;
        const Body* body = nullptr;
        Rect bounds;
        Shape shape;
        Vec2 travel{0, 0};

        // Null once the spell that this entry stands for is over.
        Collider* Current() const {
            Collider* current = collider.Get();
            return current && current->m_Serial == serial ? current : nullptr;
        }
    };

    // Gives the collider its serial. It leaves by losing that.
    void Add(Collider& collider);
    // Something that Reconcile looks at has changed on the collider, or it is leaving.
    void Unsettle(const Collider& collider);
    // Before a step: forgets those that left, and brings the others' bodies, layers and fixtures up to date.
    void Reconcile(b2Body& ground);
    // After a step: notes where everything is that may meet a listener.
    void Measure(const LayerMatrix& matrix);

    // Calls `visit` once for each two entries that overlap, if one is a trigger and one listens.
    template <class Visit>
    void ForEachTriggerPair(const LayerMatrix& matrix, Visit visit) const {
        for (int number = 0; number < kLayerCount; ++number) {
            const Layer& own = m_Layers[number];
            if (!own.hasListeners) continue;
            for (uint32_t met = matrix.MetBy(number).Bits(); met; met &= met - 1) {
                const Layer& others = m_Layers[std::countr_zero(met)];
                if (others.entries.empty() || !(own.hasTriggers || others.hasTriggers)) continue;
                for (const Entry& entry : own.entries) {
                    if (entry.listens && entry.bounds.Overlaps(others.bounds)) VisitTouching(entry, others, visit);
                }
            }
        }
    }

    // The colliders in play on those layers. They may have moved since the last step: ask them where they are.
    template <class Visit>
    void ForEachOn(LayerMask layers, Visit visit) const {
        for (uint32_t bits = layers.Bits(); bits; bits &= bits - 1) {
            for (const Entry& entry : m_Layers[std::countr_zero(bits)].entries) {
                if (Collider* collider = entry.Current(); collider && collider->IsInPlay()) visit(*collider);
            }
        }
    }

private:
    struct Span {
        Rect bounds;
        uint32_t entry = 0;
    };
    struct Layer {
        std::vector<Entry> entries;
        // One for each entry, by left edge. It is kept between steps, so that there is little left to sort.
        std::vector<Span> spans;
        Rect bounds;
        float widest = 0;
        bool hasTriggers = false;
        bool hasListeners = false;
        // As of the last Reconcile: some collider here hears triggers, in play or not.
        bool mayListen = false;
        // A bit an entry, by place: it is settled, and settled and listening. A floor of gems is passed over 64 at a
        // time, without a trip to each entry.
        std::vector<uint64_t> settled;
        std::vector<uint64_t> settledListening;
    };

    // Kept here, with the shapes' own test, since it is asked of every pair that overlaps.
    [[gnu::always_inline]] static bool Touch(const Entry& listener, const Entry& other) {
        if (!listener.isTrigger && !other.isTrigger) return false;
        // When both listen, both find the pair: the older one speaks for it.
        if (other.listens && other.serial <= listener.serial) return false;
        if (listener.body && listener.body == other.body) return false;
        return listener.shape.Touches(other.shape, listener.travel - other.travel) &&
               !((listener.ignoresSome || other.ignoresSome) && listener.collider->Ignores(*other.collider));
    }
    static void Measure(Layer& layer, bool listenersOnly);
    void Append(int number, const Entry& entry);
    static void Settle(Layer& layer, size_t place, bool settled);
    // The place of the first entry at or after `from` that is not settled, or the count of entries.
    static size_t NextUnsettled(const Layer& layer, size_t from);
    void DropDeparted(Layer& layer);

    template <class Visit>
    static void VisitTouching(const Entry& listener, const Layer& layer, Visit& visit) {
        const Rect bounds = listener.bounds;
        auto span = std::ranges::lower_bound(layer.spans, bounds.min.x - layer.widest, {},
                                             [](const Span& one) { return one.bounds.min.x; });
        // Which spans overlap is anybody's guess, so a batch of them is sifted without a branch for each, and only
        // those that overlap are looked at closely.
        std::array<uint32_t, 32> overlapping;
        while (span != layer.spans.end() && span->bounds.min.x <= bounds.max.x) {
            size_t count = 0;
            for (size_t n = 0;
                 n < overlapping.size() && span != layer.spans.end() && span->bounds.min.x <= bounds.max.x;
                 ++n, ++span) {
                const float gap = std::max({bounds.min.x - span->bounds.max.x, bounds.min.y - span->bounds.max.y,
                                            span->bounds.min.y - bounds.max.y});
                overlapping[count] = span->entry;
                count += gap <= 0;
            }
            for (size_t i = 0; i < count; ++i) {
                const Entry& other = layer.entries[overlapping[i]];
                if (Touch(listener, other)) visit(listener, other);
            }
        }
    }

    std::array<Layer, kLayerCount> m_Layers;
    std::vector<uint32_t> m_NewPlaces;
    uint32_t m_LastSerial = 0;
};
