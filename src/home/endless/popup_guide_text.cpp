/*
 * Sets the popup's text, if its label is bound, before showing it.
 */
#include "home/endless/popup_guide_text.h"

#include "engine/ui/ui_label.h"

void PopupGuideText::Show(std::string_view text) {
    if (m_Text) m_Text->SetText(text);
    Show();
}
