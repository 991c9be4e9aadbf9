/*
 * Each draw advances a 64-bit state and mixes a copy of it, so results depend on the seed and the
 * order of calls. The two shared streams are seeded together but advance apart.
 */
#include "engine/core/random.h"

#include "engine/core/services.h"

// SplitMix64 with our own ranges: the standard distributions differ between libraries, and a seed must not.
uint64_t RandomStream::Next() {
    uint64_t z = m_State += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

int RandomStream::Range(int bottom, int top) {
    // Widened because the span of two ints can overflow an int. Bounds 5 and 2 give -3, and so 5,
    // 4 or 3.
    const int64_t span = int64_t{top} - bottom;
    if (span == 0) return bottom;
    const auto steps = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? bottom + steps : bottom - steps);
}

float RandomStream::Range(float bottom, float top) {
    // 24 bits fit a float exactly, and the largest draw divides to exactly 1, which makes `top`
    // reachable.
    constexpr float kLargest = (1 << 24) - 1;
    return bottom + (top - bottom) * (static_cast<float>(Next() >> 40) / kLargest);
}

Vec2 RandomStream::InsideUnitCircle() {
    const Vec2 direction = Direction();
    // Without the root, points would crowd towards the centre.
    return direction * std::sqrt(Value());
}

namespace Random {
namespace {

struct Streams {
    RandomStream rules{0};
    RandomStream cosmetic{~uint64_t{0}};
};

}  // namespace

void Seed(uint64_t seed) {
    Services::Get<Streams>() = {RandomStream(seed), RandomStream(~seed)};
}

RandomStream& Rules() {
    return Services::Get<Streams>().rules;
}

RandomStream& Cosmetic() {
    return Services::Get<Streams>().cosmetic;
}

}  // namespace Random
