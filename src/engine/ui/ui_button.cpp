#include "engine/ui/ui_button.h"

#include "engine/core/services.h"

namespace {

constexpr float kDipScale = 0.06f;
constexpr float kDipDepth = 3;
constexpr float kDipShade = 0.1f;
constexpr float kRiseSeconds = 0.12f;

struct ButtonHooks {
    Event<UiButton&> anyClicked;
};

}  // namespace

Event<UiButton&>& UiButton::AnyClicked() {
    return Services::Get<ButtonHooks>().anyClicked;
}

void UiButton::Click() {
    if (!IsLive() || !IsInteractable()) return;
    if (!m_Silent) AnyClicked()(*this);
    Clicked();
}

void UiButton::SetPressed(bool pressed) {
    if (m_Pressed && !pressed) m_ReleasedAt = Time::RealNow();
    m_Pressed = pressed;
}

void UiButton::OnDisable() {
    m_Pressed = false;
    m_ReleasedAt.reset();
}

// Only the picture dips. The node stays put, so the dip cannot slip from under the finger or fight a tween.
void UiButton::Decorate(UiDrawState& state) {
    DecorateDisabled(state);
    const float depth = m_Pressed      ? 1
                        : m_ReleasedAt ? Clamp01(1 - (Time::RealNow() - *m_ReleasedAt) / kRiseSeconds)
                                       : 0;
    if (!m_Dips || depth <= 0) return;
    const float scale = 1 - kDipScale * depth;
    const Vec2 offset = GetRect().LocalRect().Center() * (1 - scale) - Vec2{0, kDipDepth * depth};
    const float shade = 1 - kDipShade * depth;
    state.transform = state.transform * Affine::From(offset, 0, Vec2{scale});
    state.tint = state.tint * Color{shade, shade, shade};
}
