#include "engine/physics/contacts.h"

#include <bit>
#include <span>

#include "engine/core/guard.h"

namespace {

using Change = Contacts::Change;

// By Change.
constexpr void (Component::* kTriggerHooks[])(Collider&) = {&Component::OnTriggerExit, &Component::OnTriggerEnter,
                                                            &Component::OnTriggerStay};
constexpr void (Component::* kCollisionHooks[])(const Collision&) = {
    &Component::OnCollisionExit, &Component::OnCollisionEnter, &Component::OnCollisionStay};

// The serials of a pair, mixed so that pairs of neighbours spread over the table.
size_t PlaceOf(uint64_t key, size_t mask) {
    return static_cast<size_t>(key * 0x9E3779B97F4A7C15 >> 32) & mask;
}

Hook HookFor(Change change, bool solid) {
    if (change == Change::Stay) return solid ? Hook::CollisionStay : Hook::TriggerStay;
    return solid ? Hook::Collision : Hook::Trigger;
}

}  // namespace

Contacts::Report Contacts::Between(Collider& a, Collider& b) {
    if (a.m_Serial > b.m_Serial) return Between(b, a);
    return {.key = uint64_t{a.m_Serial} << 32 | b.m_Serial, .first = a, .second = b};
}

// The entries know the serials, so the colliders themselves stay untouched. Filled in where it lies: a copy through the
// stack would read back, in other sizes, what had just been written there.
void Contacts::Fill(Pair& pair, const ColliderIndex::Entry& a, const ColliderIndex::Entry& b) {
    const bool aFirst = a.serial < b.serial;
    const ColliderIndex::Entry& first = aFirst ? a : b;
    const ColliderIndex::Entry& second = aFirst ? b : a;
    pair.key = uint64_t{first.serial} << 32 | second.serial;
    pair.stay = a.hearsStay || b.hearsStay;
    pair.first = first.collider;
    pair.second = second.collider;
}

void Contacts::NoteSolid(Change change, Collider& a, Collider& b, Vec2 normal, Vec2 point) {
    Report& note = m_SolidNotes.emplace_back(Between(a, b));
    note.change = change;
    note.solid = true;
    note.normal = note.first == &a ? normal : -normal;
    note.point = point;
}

void Contacts::FindTriggers(const ColliderIndex& index, const LayerMatrix& matrix) {
    m_Touching.swap(m_TouchedBefore);
    m_Touching.clear();
    index.ForEachTriggerPair(matrix, [&](const ColliderIndex::Entry& a, const ColliderIndex::Entry& b) {
        Fill(m_Touching.emplace_back(), a, b);
    });

    m_ByLifeReady = false;

    // Delivery puts the reports in order, so neither step's pairs need be. A pair that ended early has no key.
    PlaceTouchedBefore();
    m_Continued.assign(m_TouchedBefore.size(), false);
    const auto report = [&](const Pair& pair, Change change) { m_Due.push_back(pair.As(change)); };
    for (const Pair& pair : m_Touching) {
        const Place* before = FindTouchedBefore(pair.key);
        if (!before) {
            report(pair, Change::Enter);
            continue;
        }
        m_Continued[before->index] = true;
        if (pair.stay) report(pair, Change::Stay);
    }
    for (size_t i = 0; i < m_TouchedBefore.size(); ++i) {
        if (!m_Continued[i] && m_TouchedBefore[i].key != 0) report(m_TouchedBefore[i], Change::Exit);
    }
}

// An open table, at most half full, so that a search ends soon at an empty place.
void Contacts::PlaceTouchedBefore() {
    m_Places.assign(std::bit_ceil(2 * m_TouchedBefore.size() + 1), {});
    const size_t mask = m_Places.size() - 1;
    for (size_t i = 0; i < m_TouchedBefore.size(); ++i) {
        const uint64_t key = m_TouchedBefore[i].key;
        if (key == 0) continue;
        size_t place = PlaceOf(key, mask);
        while (m_Places[place].key != 0) place = (place + 1) & mask;
        m_Places[place] = {key, static_cast<uint32_t>(i)};
    }
}

const Contacts::Place* Contacts::FindTouchedBefore(uint64_t key) const {
    const size_t mask = m_Places.size() - 1;
    for (size_t place = PlaceOf(key, mask);; place = (place + 1) & mask) {
        if (m_Places[place].key == key) return &m_Places[place];
        if (m_Places[place].key == 0) return nullptr;
    }
}

// Rebuilding a fixture makes Box2D end its contacts and begin them again. Only the net change is news.
void Contacts::CollectSolids() {
    std::ranges::sort(m_SolidNotes, {}, [](const Report& note) { return std::pair(note.key, note.change); });
    for (auto note = m_SolidNotes.begin(); note != m_SolidNotes.end();) {
        const Report* latest[3] = {};
        int balance = 0;
        for (const uint64_t key = note->key; note != m_SolidNotes.end() && note->key == key; ++note) {
            latest[static_cast<int>(note->change)] = &*note;
            balance += (note->change == Change::Enter) - (note->change == Change::Exit);
        }
        const Change net = balance > 0 ? Change::Enter : balance < 0 ? Change::Exit : Change::Stay;
        if (const Report* report = latest[static_cast<int>(net)]) m_Due.push_back(*report);
    }
    m_SolidNotes.clear();
}

void Contacts::Deliver() {
    CollectSolids();
    std::ranges::sort(m_Due, {}, [](const Report& due) { return std::tuple(due.change, due.key, due.solid); });
    while (m_Delivered < m_Due.size()) Deliver(m_Due[m_Delivered++]);
    m_Due.clear();
    m_Delivered = 0;
}

void Contacts::EndAllOf(const Collider& collider) {
    std::vector<Report> ending;
    // By life, which the handles carry, rather than by following every handle to its collider.
    const Life life = collider.GetLife();
    const auto involves = [&](const auto& pair) {
        return pair.first.GetLife() == life || pair.second.GetLife() == life;
    };
    // It may be a contact hook that destroys it, with more reports still to go.
    for (Report& due : std::span(m_Due).subspan(m_Delivered)) {
        if (!involves(due)) continue;
        if (due.change == Change::Enter) m_Unannounced.push_back(due.key);
        if (due.change == Change::Exit) ending.push_back(due);
        due = {};
    }
    // A scene that ends takes thousands of colliders with it: each finds its own pairs without a look at the others.
    if (!m_ByLifeReady) IndexByLife();
    const auto fromTouching = static_cast<ptrdiff_t>(ending.size());
    const auto [from, to] =
        std::ranges::equal_range(m_ByLife, reinterpret_cast<uintptr_t>(life.Address()), {}, &LifePlace::slot);
    for (const LifePlace& place : std::ranges::subrange(from, to)) {
        Pair& pair = m_Touching[place.index];
        if (pair.key == 0 || !involves(pair)) continue;
        ending.push_back(pair.As(Change::Exit));
        pair = {};
    }
    // In the order in which the colliders were switched on, as in a step.
    std::sort(ending.begin() + fromTouching, ending.end(),
              [](const Report& one, const Report& other) { return one.key < other.key; });
    std::erase_if(m_SolidNotes, [&](const Report& note) {
        if (involves(note)) ending.push_back(note);
        return involves(note);
    });
    for (Report& report : ending) {
        report.change = Change::Exit;
        Deliver(report);
    }
}

void Contacts::IndexByLife() {
    m_ByLife.clear();
    for (uint32_t i = 0; i < m_Touching.size(); ++i) {
        for (const Ref<Collider>* one : {&m_Touching[i].first, &m_Touching[i].second}) {
            m_ByLife.push_back({reinterpret_cast<uintptr_t>(one->GetLife().Address()), i});
        }
    }
    std::ranges::sort(m_ByLife, {}, &LifePlace::slot);
    m_ByLifeReady = true;
}

void Contacts::Deliver(const Report& report) {
    Collider* first = report.first.Get();
    Collider* second = report.second.Get();
    if (report.change == Change::Exit) {
        if (std::erase(m_Unannounced, report.key) > 0 || !first || !second) return;
    } else if (!first || !second || !first->IsInPlay() || !second->IsInPlay() ||
               Between(*first, *second).key != report.key) {
        // An earlier hook took one of them away: a shot that was spent on one enemy does not also hit the next.
        if (report.change == Change::Enter && first && second) m_Unannounced.push_back(report.key);
        return;
    }
    Tell(report, *first, *second, -report.normal);
    Tell(report, *second, *first, report.normal);
}

void Contacts::Tell(const Report& report, Collider& own, Collider& other, Vec2 normal) {
    const Hook hook = HookFor(report.change, report.solid);
    if (!(own.m_Heard & HookBit(hook))) return;
    const auto tellNode = [&](const Node& node) {
        // By index, since a hook may add components.
        for (size_t i = 0; i < node.Components().size() && node.IsActive(); ++i) {
            Component& component = *node.Components()[i];
            if (!component.Overrides(hook) || !component.GetLife().IsAlive() || !other.GetLife().IsAlive()) continue;
            Guarded(&component, "a contact hook", [&] {
                const int change = static_cast<int>(report.change);
                if (report.solid) {
                    (component.*kCollisionHooks[change])({own, other, normal, report.point});
                } else {
                    (component.*kTriggerHooks[change])(other);
                }
            });
        }
    };
    tellNode(own.GetNode());
    if (const Body* body = own.m_Body.Get(); body && &body->GetNode() != &own.GetNode()) tellNode(body->GetNode());
}
