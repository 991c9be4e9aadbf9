#include "engine/physics/collider_index.h"

#include <limits>

#include "engine/core/prefetch.h"

namespace {

constexpr float kFar = std::numeric_limits<float>::max();
// Overlaps nothing, sorts last, and vanishes in a union.
constexpr Rect kNowhere{{kFar, kFar}, {-kFar, -kFar}};
constexpr uint32_t kGone = std::numeric_limits<uint32_t>::max();

// How far ahead a loop over entries asks for their colliders.
constexpr size_t kAhead = 8;

void PrefetchAhead(const std::vector<ColliderIndex::Entry>& entries, size_t i) {
    // The handle's life first, since asking whether the collider is still there reads it.
    if (i + 2 * kAhead < entries.size()) Prefetch(entries[i + 2 * kAhead].collider.GetLife().Address(), 1);
    if (i + kAhead < entries.size()) {
        if (const Collider* collider = entries[i + kAhead].collider.Get())
            Prefetch(collider, std::max(sizeof(CircleCollider), sizeof(BoxCollider)));
    }
    if (i + kAhead / 2 < entries.size()) {
        if (const Collider* collider = entries[i + kAhead / 2].collider.Get()) Prefetch(&collider->GetNode(), 192);
    }
}

Rect Union(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

}  // namespace

void ColliderIndex::Add(Collider& collider) {
    collider.m_Serial = ++m_LastSerial;
    Append(collider.m_Layer, {.collider = collider, .serial = collider.m_Serial});
}

void ColliderIndex::Unsettle(const Collider& collider) {
    Layer& layer = m_Layers[collider.m_EntryLayer];
    if (collider.m_Entry < layer.entries.size() && layer.entries[collider.m_Entry].serial == collider.m_Serial)
        Settle(layer, collider.m_Entry, false);
}

void ColliderIndex::Settle(Layer& layer, size_t place, bool settled) {
    Entry& entry = layer.entries[place];
    entry.settled = settled;
    const uint64_t bit = uint64_t{1} << place % 64;
    uint64_t& settledBits = layer.settled[place / 64];
    uint64_t& listeningBits = layer.settledListening[place / 64];
    settledBits = settled ? settledBits | bit : settledBits & ~bit;
    listeningBits = settled && entry.mayListen ? listeningBits | bit : listeningBits & ~bit;
}

// The entry's collider is current.
void ColliderIndex::Append(int number, const Entry& entry) {
    Layer& layer = m_Layers[number];
    entry.collider->m_EntryLayer = number;
    entry.collider->m_Entry = static_cast<uint32_t>(layer.entries.size());
    layer.spans.push_back({kNowhere, static_cast<uint32_t>(layer.entries.size())});
    layer.entries.emplace_back(entry);
    layer.settled.resize((layer.entries.size() + 63) / 64);
    layer.settledListening.resize(layer.settled.size());
    Settle(layer, layer.entries.size() - 1, false);
}

void ColliderIndex::Reconcile(b2Body& ground) {
    for (int number = 0; number < kLayerCount; ++number) {
        Layer& layer = m_Layers[number];
        // Rebinding a settled entry would find nothing new, and it has no fixture to bring up to date: only the layer's
        // listening is asked of it, which its bits keep. Nothing below settles or unsettles another entry here.
        layer.mayListen = std::ranges::any_of(layer.settledListening, [](uint64_t bits) { return bits != 0; });
        bool anyDeparted = false;
        for (size_t i = NextUnsettled(layer, 0); i < layer.entries.size(); i = NextUnsettled(layer, i + 1)) {
            Entry& entry = layer.entries[i];
            PrefetchAhead(layer.entries, i);
            if (Collider* collider = entry.Current()) {
                collider->Rebind();
                if (!collider->m_IsTrigger || collider->m_Fixture) collider->PushFixture(ground);
                entry.mayListen = collider->Hears(Hook::Trigger, Hook::TriggerStay);
                m_Layers[collider->m_Layer].mayListen |= entry.mayListen;
                if (collider->m_Layer == number) {
                    Settle(layer, i, collider->m_IsTrigger && !collider->m_Fixture);
                    continue;
                }
                Append(collider->m_Layer, entry);
            }
            entry.serial = kGone;
            anyDeparted = true;
        }
        if (anyDeparted) DropDeparted(layer);
    }
}

size_t ColliderIndex::NextUnsettled(const Layer& layer, size_t from) {
    for (size_t word = from / 64; word < layer.settled.size(); ++word) {
        uint64_t unsettled = ~layer.settled[word];
        if (word == from / 64) unsettled &= ~uint64_t{0} << from % 64;
        if (unsettled) return std::min(word * 64 + std::countr_zero(unsettled), layer.entries.size());
    }
    return layer.entries.size();
}

void ColliderIndex::DropDeparted(Layer& layer) {
    m_NewPlaces.clear();
    uint32_t kept = 0;
    for (const Entry& entry : layer.entries) m_NewPlaces.push_back(entry.serial == kGone ? kGone : kept++);
    for (Span& span : layer.spans) span.entry = m_NewPlaces[span.entry];
    std::erase_if(layer.entries, [](const Entry& entry) { return entry.serial == kGone; });
    // Those that kept their places need not be told.
    for (size_t i = std::ranges::find(m_NewPlaces, kGone) - m_NewPlaces.begin(); i < layer.entries.size(); ++i)
        layer.entries[i].collider->m_Entry = static_cast<uint32_t>(i);
    std::erase_if(layer.spans, [](const Span& span) { return span.entry == kGone; });
    layer.settled.assign((layer.entries.size() + 63) / 64, 0);
    layer.settledListening.assign(layer.settled.size(), 0);
    for (size_t i = 0; i < layer.entries.size(); ++i) Settle(layer, i, layer.entries[i].settled);
}

// Nothing runs between Reconcile and here that could add a listener, so a layer that no listener can meet is left as it
// is: a floor of pickups that nobody listens to costs nothing. Nor need a layer that no listener meets measure more
// than its own listeners: the hazards of a crowd's swings are looked for only by the few that listen.
void ColliderIndex::Measure(const LayerMatrix& matrix) {
    uint32_t listening = 0, met = 0;
    for (int number = 0; number < kLayerCount; ++number) {
        if (m_Layers[number].mayListen) {
            listening |= 1u << number;
            met |= matrix.MetBy(number).Bits();
        }
    }
    for (int number = 0; number < kLayerCount; ++number) {
        Layer& layer = m_Layers[number];
        if (met >> number & 1) {
            Measure(layer, false);
        } else if (listening >> number & 1) {
            Measure(layer, true);
        } else {
            layer.bounds = kNowhere;
            layer.hasTriggers = layer.hasListeners = false;
        }
    }
}

void ColliderIndex::Measure(Layer& layer, bool listenersOnly) {
    layer.bounds = kNowhere;
    layer.widest = 0;
    layer.hasTriggers = layer.hasListeners = false;
    for (size_t i = 0; i < layer.entries.size(); ++i) {
        Entry& entry = layer.entries[i];
        if (listenersOnly && !entry.mayListen) {
            entry.bounds = kNowhere;
            entry.listens = false;
            continue;
        }
        if (!listenersOnly) PrefetchAhead(layer.entries, i);
        const Collider& collider = *entry.collider;
        // Made where it is kept, without a copy through the stack that would read back what was just written there.
        new (&entry.shape) Shape(collider.WorldShape());
        if (!collider.IsInPlay() || entry.shape.IsEmpty()) {
            entry.bounds = kNowhere;
            entry.listens = false;
            continue;
        }
        entry.isTrigger = collider.IsTrigger();
        entry.listens = collider.Hears(Hook::Trigger, Hook::TriggerStay);
        entry.hearsStay = collider.Hears(Hook::TriggerStay, Hook::TriggerStay);
        entry.ignoresSome = !collider.m_Ignored.empty();
        entry.body = collider.m_Body.Get();
        entry.travel = entry.body && entry.body->m_Continuous ? entry.body->LastTravel() : Vec2{0, 0};
        const Rect bounds = entry.shape.Bounds();
        entry.bounds = Union(bounds, {bounds.min - entry.travel, bounds.max - entry.travel});

        layer.bounds = Union(layer.bounds, entry.bounds);
        layer.widest = std::max(layer.widest, entry.bounds.Size().x);
        layer.hasTriggers |= entry.isTrigger;
        layer.hasListeners |= entry.listens;
    }

    // Nobody looks for what is on the layer.
    if (listenersOnly) return;
    // An insertion sort: few things overtake each other in one step.
    for (size_t i = 0; i < layer.spans.size(); ++i) {
        const Span span{layer.entries[layer.spans[i].entry].bounds, layer.spans[i].entry};
        size_t place = i;
        for (; place > 0 && layer.spans[place - 1].bounds.min.x > span.bounds.min.x; --place) {
            layer.spans[place] = layer.spans[place - 1];
        }
        layer.spans[place] = span;
    }
}
