/*
 * Shows one tab and reports taps by id through ClickTab. A tap alone does not change the look;
 * that takes a call to SetSelected.
 */
#include "foundation/tabs/button_tab.h"

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/loaders/images.h"

void ButtonTab::OnStart() {
    if (const Ref<UiButton> button = GetNode().Get<UiButton>()) button->m_OnClick.Add(this, &ButtonTab::OnClick);
}

void ButtonTab::OnClick() {
    CallIfSet(ClickTab, tabId);
}

void ButtonTab::SetValue(const std::string& text, int id) {
    if (txtTitle) txtTitle->SetText(text);
    tabId = id;
}

void ButtonTab::SetSelected(bool isSelected) {
    // The two pictures swap, so exactly one of them is active when both are set.
    if (img_selected) img_selected->SetActive(isSelected);
    if (img_non_selected) img_non_selected->SetActive(!isSelected);
    if (txtTitle) txtTitle->SetColor(isSelected ? color_selected : color_not_select);
}

void ButtonTab::SetDisable(bool isDisable) {
    // Disabling hides the whole tab rather than greying it out.
    GetNode().SetActive(!isDisable);
}

void ButtonTab::SetIcon(std::string_view name, std::string_view path) {
    if (icon) icon->SetSprite(GameUtils::LoadImage(name, path));
}
