/*
 * Answers each shortage with a plain message: the Show methods ignore the amounts they are given
 * and pass a fixed error code and the caller's callback to ShowShortOf.
 */
#include "home/topup/top_up_popups.h"

#include "foundation/popups/popup_message.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"

// TODO(home): the top-up popups. Until they exist, each says what is missing in a message.
namespace {

// The number is both key and default text, so 3002 has "3002" to fall back on.
void ShowShortOf(int errorCode, Action<> onClose) {
    const std::string number = std::to_string(errorCode);
    PopupMessage::Show(
        LanguageUtils::GetLocalizeString(number, number, LanguageCategory::ErrorCode),
        StringUtils::ToUpper(LanguageUtils::GetLocalizeString("notice", "Notice", LanguageCategory::Default)), "OK",
        std::move(onClose));
}

}  // namespace

// Nothing can be bought here, so the only result reported is Cancel.
void PopupBuyGold::Show(int, Action<BuyGoldResult> callback) {
    ShowShortOf(7, [callback] { CallIfSet(callback, BuyGoldResult::Cancel); });
}

void PopupBuyRuby::Show(int, bool, Action<> callback) {
    ShowShortOf(26, std::move(callback));
}

void PopupNotEnoughResource::Show(int, RewardType, Action<> goToAction, const std::string&) {
    ShowShortOf(3002, std::move(goToAction));
}
