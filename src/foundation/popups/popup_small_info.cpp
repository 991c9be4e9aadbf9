/*
 * Builds a note with one text and an OK button, where the button and a tap outside both end in
 * Hide.
 */
#include "foundation/popups/popup_small_info.h"

#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/back_button.h"
#include "foundation/popups/popup_order.h"

void PopupSmallInfo::Show(std::string_view text) {
    txtDesc->SetText(text);
    SetActive(true);
}

namespace {

using namespace kit;

void BuildPopupSmallInfo(PopupSmallInfo& popup) {
    kit::Popup(popup,
               {.order = static_cast<int>(PopupOrder::TransparentInfo3),
                .onTapOutside = Bind(&popup, [&popup] { popup.Hide(); })},
               DialogBox(Icon(icons::kInfo, 56), Paragraph().Into(popup.txtDesc),
                         Button("BtnOk", "OK").OnTap(popup, &PopupSmallInfo::Hide).With<Utils::BackButton>())
                   .Width(440));
    // The controller sets the order again when it is created and started, so the layer here must
    // match the one given to the canvas above.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo3);
}

}  // namespace

GV_TEMPLATE("Prefabs/UI/Common/PopupSmallInfo", BuildPopupSmallInfo);
