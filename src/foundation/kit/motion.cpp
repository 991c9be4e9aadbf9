/*
 * Turns the real time since m_Start into a pop, pulse, bob or spin, and applies it to the draw
 * state rather than to the layout.
 */
#include "foundation/kit/motion.h"

#include "engine/tween/ease.h"

namespace kit {
namespace {

constexpr float kPopSeconds = 0.22f;
constexpr float kPopFrom = 0.8f;

}  // namespace

void Motion::Decorate(UiDrawState& state) {
    const float age = Time::RealNow() - m_Start;
    Vec2 offset{0, 0};
    float scale = 1, degrees = 0;
    switch (m_Kind) {
        case Kind::PopIn: {
            // Here m_Amount is a delay, during which progress is 0 and the view invisible. With a
            // delay of 0.1, an age of 0.21 gives 0.11 / 0.22 = 0.5.
            const float progress = Clamp01((age - m_Amount) / kPopSeconds);
            scale = kPopFrom + (1 - kPopFrom) * Eased(Ease::OutBack, progress);
            state.tint.a *= Clamp01(progress * 3);
            break;
        }
        case Kind::Pulse:
            scale += 0.05f * std::sin(age * 5);
            break;
        case Kind::Bob:
            offset.y = 5 * std::sin(age * 3);
            break;
        case Kind::Spin:
            degrees = age * m_Amount;
            break;
    }
    const Vec2 middle = GetRect().LocalRect().Center();
    // Shifting the middle to the origin first makes scaling and turning happen around it.
    state.transform = state.transform * Affine::From(middle + offset, degrees, Vec2{scale}) * Affine{.origin = -middle};
}

}  // namespace kit
