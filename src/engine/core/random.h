#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/math.h"

// A repeatable stream of random numbers.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : m_State(seed) {}

    uint64_t Next();
    // `top` is excluded; equal bounds give that bound.
    int Range(int bottom, int top);
    // Both bounds are included.
    float Range(float bottom, float top);
    float Value() { return Range(0.0f, 1.0f); }
    Vec2 Direction() { return FromAngle(Range(0.0f, 360.0f)); }
    Vec2 InsideUnitCircle();

private:
    uint64_t m_State;
};

// The stream that the rules draw from. Looks and sounds draw from Cosmetic(), so that they never change a run.
namespace Random {

void Seed(uint64_t seed);
RandomStream& Rules();
RandomStream& Cosmetic();

inline int Range(int bottom, int top) {
    return Rules().Range(bottom, top);
}
inline float Range(float bottom, float top) {
    return Rules().Range(bottom, top);
}
inline float Value() {
    return Rules().Value();
}
inline Vec2 Direction() {
    return Rules().Direction();
}
inline Vec2 InsideUnitCircle() {
    return Rules().InsideUnitCircle();
}

// Throws on an empty list.
template <class List>
decltype(auto) Pick(List& list) {
    return list.at(Range(0, static_cast<int>(std::size(list))));
}

template <class List>
void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
}

}  // namespace Random
