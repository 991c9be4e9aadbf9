/*
 * Builds the rules popup and puts the caller's text into it before showing it. The heading is a
 * localized term set once by the template, while the body changes with each Show that brings a
 * text.
 */
#include "foundation/popups/popup_guide_text.h"

#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"

using namespace kit;

void PopupGuideText::Show(std::string_view text) {
    // Without a label the popup still opens, just without the new text.
    if (m_Text) m_Text->SetText(text);
    Show();
}

namespace {

void BuildPopupGuideText(PopupGuideText& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 16},
           Heading("Rules", Tone::Info).Localized("endless_rules", LanguageCategory::Endless),
           CloseButton().OnTap(popup, &PopupGuideText::ClickClose), Paragraph().Named("TxtGuide").Into(popup.m_Text));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
GV_TEMPLATE(PopupGuideText::kTemplate, BuildPopupGuideText);

}  // namespace
