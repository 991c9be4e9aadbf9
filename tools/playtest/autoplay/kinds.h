#pragma once

#include <cstdint>
#include <typeinfo>
#include <unordered_map>

class Component;

// The kinds of component that the bot reads off the field, as bits.
enum ComponentKind : uint16_t {
    kChasm = 1 << 0,
    kBeam = 1 << 1,
    kShootable = 1 << 2,
    kBlock = 1 << 3,
    kPlane = 1 << 4,
    kCollider = 1 << 5,
    kFence = 1 << 6,
    kMapObject = 1 << 7,
};

// Which of those kinds a component is, worked out for its class on first sight: a cast walks the class's bases and
// compares their names, and the bot asks it of the same few classes for every component it reads, every frame.
class ComponentKinds {
public:
    uint16_t Of(const Component& component);

private:
    std::unordered_map<const std::type_info*, uint16_t> m_OfClass;
};
