// The comeback gift: a welcome, the gift's rewards and the button that takes them.

#include "foundation/kit/kit.h"
#include "foundation/popups/back_button.h"
#include "foundation/popups/popup_order.h"
#include "progression/comeback/popup_comeback_gift.h"

using namespace kit;

namespace {

// Leaves the Rewards row empty: PopupComebackGift::Show fills it through rewardHolder with the
// current gift. The dialog has no close button, so the way out it offers is Claim, which ends in
// ClosePopup.
void BuildPopupComebackGift(PopupComebackGift& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 16, .width = 560},
           Heading("Welcome back!").Localized("comeback_title", LanguageCategory::Home),
           Paragraph("We missed you, hero. Here is a gift to set you on your way again.")
               .Localized("comeback_desc", LanguageCategory::Home),
           Well(Row({.gap = 12}).Named("Rewards").Height(120).Into(popup.rewardHolder)),
           Button("BtnReceive", "Claim", Tone::Reward)
               .Localized("claim", LanguageCategory::Common)
               .OnTap(popup, &PopupComebackGift::ClickReceive)
               .With<Utils::EnterButton>());
    // Repeats the order passed to Dialog; keep both the same.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}

}  // namespace

// The path must be the constant getInstance uses, or the popup would not find its builder.
GV_TEMPLATE(PopupComebackGift::kTemplate, BuildPopupComebackGift);
