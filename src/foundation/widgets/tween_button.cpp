/*
 * Scales the target down on a press and back on a release, each time as a tween of `duration`
 * seconds.
 */
#include "foundation/widgets/tween_button.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_button.h"

namespace {

constexpr float kSqueeze = 0.9f;

}  // namespace

void TweenButton::OnCreate() {
    UiControl::OnCreate();
    // Measured once, so a target made at 1.2 squeezes to 1.08 and returns to 1.2.
    firstScale = Target().LocalScale();
    if (const Ref<UiButton> button = GetNode().Get<UiButton>()) button->SetDips(false);
}

void TweenButton::OnPointerDown(const UiPointer&) {
    const Ref<UiButton> button = GetNode().Get<UiButton>();
    if (button && button->IsInteractable() && button->m_OnClick.HasListeners()) ScaleTo(firstScale * kSqueeze);
}

void TweenButton::OnPointerUp(const UiPointer&) {
    const Ref<UiButton> button = GetNode().Get<UiButton>();
    // Interactability is not asked here: a button disabled while held would otherwise stay
    // squeezed.
    if (button && button->m_OnClick.HasListeners()) ScaleTo(firstScale);
}

void TweenButton::ScaleTo(Vec2 scale) {
    const Tween tween = Tweens::Scale(Target(), scale, duration);
    if (ignoreTimeScale) tween.InRealTime();
}
