#include "engine/ui/ui_button.h"

#include "engine/core/services.h"

namespace {

constexpr float kDipScale = 0.06f;
constexpr float kDipDepth = 3;
constexpr float kDipShade = 0.1f;
constexpr float kRiseSeconds = 0.12f;

struct ButtonHooks {
    Event<UiButton&> anyClicked;
    Ref<UiButton> clicking;
};

}  // namespace

Event<UiButton&>& UiButton::AnyClicked() {
    return Services::Get<ButtonHooks>().anyClicked;
}

Ref<UiButton> UiButton::Clicking() {
    return Services::Get<ButtonHooks>().clicking;
}

void UiButton::Click() {
    if (!IsLive() || !IsInteractable()) return;
    ButtonHooks& hooks = Services::Get<ButtonHooks>();
    // A click inside a click (a button that presses another) hands the place back as it ends, thrown out of or not.
    struct Scope {
        ButtonHooks& hooks;
        Ref<UiButton> outer;
        ~Scope() { hooks.clicking = outer; }
    } scope{hooks, std::exchange(hooks.clicking, Ref<UiButton>(*this))};
    if (!m_Silent) hooks.anyClicked(*this);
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
