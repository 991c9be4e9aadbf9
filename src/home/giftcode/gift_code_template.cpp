// The gift-code popup: a line to type the code in, Redeem, and the way to the community page where codes are given.

#include "engine/ui/ui_text_field.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/code_entry_dialog.h"
#include "home/giftcode/popup_gift_code.h"

using namespace kit;

namespace {

// The length limit handed to the code field.
constexpr int kCodeLimit = 32;

// The typed text reaches ClickRedeem through popup.txtName, so the field must be bound there or
// the code reads as empty. The community line is a caption made tappable, not a button.
void BuildPopupGiftCode(PopupGiftCode& popup) {
    CodeEntryDialog(
        popup, Heading("Gift code", Tone::Reward).Localized("gift_code", LanguageCategory::Settings),
        CloseButton().OnTap(popup, &PopupGiftCode::RemovePopup), icons::kGift,
        Paragraph("Type a gift code to claim its reward.").Localized("giftcode_desc", LanguageCategory::Common),
        {TextField("TxtCode", "Gift code", kCodeLimit)
             .Localized("gift_code", LanguageCategory::Settings)
             .Into(popup.txtName),
         Caption("Codes are shared on our community page.")
             .Localized("giftcode_where", LanguageCategory::Common)
             .Named("BtnCommunity")
             .OnTap(popup, &PopupGiftCode::ClickText),
         Button("BtnRedeem", "Redeem", Tone::Confirm)
             .Localized("redeem", LanguageCategory::Common)
             .OnTap(popup, &PopupGiftCode::ClickRedeem)});
}
// Registers the builder under the same path that PopupGiftCode::getInstance asks for; the two must
// match for the popup to be built.
GV_TEMPLATE(PopupGiftCode::kTemplate, BuildPopupGiftCode);

}  // namespace
