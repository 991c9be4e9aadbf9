#include "engine/core/ref.h"

#include <deque>
#include <vector>

#include "engine/core/services.h"

namespace {

// Outlives every app and every static, so that any handle can be tested at any time.
struct Slots {
    std::deque<uint32_t> generations;
    std::vector<uint32_t*> free;
};

Slots& GetSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

struct InstanceIds {
    int last = 0;
};

}  // namespace

Object::Object() : m_InstanceId(++Services::Get<InstanceIds>().last) {
    Slots& slots = GetSlots();
    if (slots.free.empty()) slots.free.push_back(&slots.generations.emplace_back(1));
    m_Life.m_Slot = slots.free.back();
    m_Life.m_Generation = *m_Life.m_Slot;
    slots.free.pop_back();
}

void Object::EndLife() {
    if (!m_Life.IsAlive()) return;
    auto* slot = const_cast<uint32_t*>(m_Life.m_Slot);
    ++*slot;
    GetSlots().free.push_back(slot);
}
