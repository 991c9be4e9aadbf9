/*
 * Draws a value as a filled share of a bar with a caption. The SetValue overloads work out the
 * share and the text and pass both to Show, which skips a missing image or label.
 */
#include "foundation/widgets/fill_bar.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"

void FillBar::OnCreate() {
    if (!imgBar) {
        // The fill is looked up by node name, so renaming that node leaves imgBar empty unless it
        // was set beforehand.
        if (const Ref<Node> fill = GetNode().FindDescendant("Fill")) imgBar = fill->Get<UiImage>();
    }
    if (!imgBg) imgBg = GetNode().Get<UiImage>();
    if (!displayText) displayText = GetNode().GetInChildren<UiLabel>(Inactive::Include);
}

void FillBar::SetValue(int current, int max) {
    SetValue(current, max, fmt::format("{}/{}{}", current, max, suffix));
}

void FillBar::SetValue(int current, int max, std::string_view text) {
    // The casts matter: 3 of 10 gives 0.3, where whole-number division would give 0.
    Show(max < 1 ? 1 : static_cast<float>(current) / static_cast<float>(max), text);
}

void FillBar::SetValue(float current, float max, std::string_view text) {
    Show(max <= 0 ? 1 : current / max, text);
}

void FillBar::setFillColor(Color color) {
    if (imgBar) imgBar->SetColor(color);
}

float FillBar::Fill() const {
    return imgBar ? imgBar->FillAmount() : 0;
}

void FillBar::Show(float fill, std::string_view text) {
    if (imgBar) imgBar->SetFillAmount(fill);
    if (displayText) displayText->SetText(text);
}
