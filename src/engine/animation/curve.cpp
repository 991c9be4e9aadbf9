/*
 * Blends between the two keys around a time, using the easing of the later one.
 */
#include "engine/animation/curve.h"

#include <algorithm>

namespace {

float Eased(KeyEase ease, float t) {
    switch (ease) {
        case KeyEase::Smooth:
            return t * t * (3 - 2 * t);
        case KeyEase::Linear:
            return t;
        case KeyEase::In:
            return t * t;
        case KeyEase::Out:
            return t * (2 - t);
        case KeyEase::Back:
            // Overshoots before settling: 0 at the start, about 1.09 halfway, 1 at the end.
            return 1 + (t - 1) * (t - 1) * (2.7f * (t - 1) + 1.7f);
        case KeyEase::Step:
            break;
    }
    return 0;
}

}  // namespace

glm::vec3 Curve::At(float time) const {
    // Finds the first key strictly later than the time, so the division below never meets a zero
    // span, even between keys that share a time.
    const auto to = std::ranges::upper_bound(keys, time, {}, &CurveKey::time);
    if (to == keys.begin()) return to->value;
    const CurveKey& from = *(to - 1);
    if (to == keys.end()) return from.value;
    return from.value + (to->value - from.value) * Eased(to->ease, (time - from.time) / (to->time - from.time));
}
