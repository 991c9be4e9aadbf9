/*
 * Drives the look and the presses of the bottom bar. A press goes from a button's OnClick through
 * the callback that LoadUI hooked to the bar's SetLayout, which calls OnSelected on each button
 * present, so LoadUI has to run before a press can move the selection.
 */
#include "home/battle/ui_bottom_home.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"

namespace {

constexpr float kSelectSeconds = 0.25f;
constexpr float kSelectedGrow = 1.8f;
constexpr Color kSelectedTab = Color::Hex(0x6a4f94);
constexpr Color kIdleTab = Color::Hex(0x3a2d4d);

}  // namespace

void ButtonBottomHome::SetUnlock(bool isUnlock) {
    IS_UNLOCK = isUnlock;
    UpdateUI();
}

void ButtonBottomHome::UpdateUI() {
    if (m_ImgLock) m_ImgLock->SetActive(!IS_UNLOCK);
    if (icon) icon->SetAlpha(IS_UNLOCK ? 1.0f : 0.45f);
}

void ButtonBottomHome::OnClick() {
    if (IS_UNLOCK) CallIfSet(onClick, id);
}

void ButtonBottomHome::OnSelected(bool is_selected) {
    if (!IS_UNLOCK) return;
    if (btnBG) btnBG->SetColor(is_selected ? kSelectedTab : kIdleTab);
    UiRect& rect = UiRect::Of(GetNode());
    // The getter gives the tween the current grow, so a button whose selection changes midway goes
    // on from the width it has.
    Tweens::To(
        rect, [&rect] { return rect.Grow(); }, [&rect](float weight) { rect.SetGrow(weight); },
        is_selected ? kSelectedGrow : 1.0f, kSelectSeconds);
    if (txtBtn) {
        txtBtn->GetNode().SetActive(is_selected);
        txtBtn->SetAlpha(0);
        Tweens::Fade(*txtBtn, is_selected ? 1.0f : 0.0f, kSelectSeconds);
    }
    if (icon) Tweens::Scale(icon->GetNode(), is_selected ? 1.15f : 1.0f, kSelectSeconds);
}

void UIBottomHome::LoadUI() {
    for (size_t i = 0; i < listBtn.size(); ++i) {
        if (!listBtn[i]) continue;
        // The id is the position in listBtn. An empty entry still uses up its number, so the ids
        // match the index that SetLayout compares.
        listBtn[i]->id = static_cast<int>(i);
        listBtn[i]->onClick = Bind(this, &UIBottomHome::OnClickTab);
    }
}

void UIBottomHome::SetLayout(int index) {
    if (index < 0 || index >= static_cast<int>(listBtn.size())) return;
    for (size_t i = 0; i < listBtn.size(); ++i)
        if (listBtn[i]) listBtn[i]->OnSelected(static_cast<int>(i) == index);
}
