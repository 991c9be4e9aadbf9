/*
 * Builds the out and in-out eases from the "in" curves: Out runs a curve reversed and flipped,
 * InOut squeezes a copy into each half. Eased and EasedInOutBack answer times at or beyond 0 and 1
 * themselves, so the curves need not land exactly on their ends.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace {

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Quad(float t) {
    return t * t;
}

float BackBy(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // A tenth of the way.
    return BackBy(t, kOvershoot);
}

float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}

// With Quad, 0.75 gives 1 - Quad(0.5) / 2 = 0.875.
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    // clang-format off
    switch (ease) {
        case Ease::Linear:    return t;
        case Ease::InSine:    return Sine(t);
        case Ease::OutSine:   return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad:    return Quad(t);
        case Ease::OutQuad:   return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InBack:    return Back(t);
        case Ease::OutBack:   return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
    }
    // clang-format on
    return t;
}

float EasedInOutBack(float t, float overshoot) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float s = overshoot * 1.525f;
    return t < 0.5f ? BackBy(2 * t, s) / 2 : 1 - BackBy(2 - 2 * t, s) / 2;
}
