/*
 * Turns a backend error code into something the player sees: a gold, ruby or rune top-up when the
 * code means a shortage, otherwise a message with an OK button. One shared record holds the last
 * code and the follow-up to run. ShowError fills both, looking up a text refreshes the code alone,
 * and ClickOk reads the code to decide whether the follow-up may run.
 */
#include "backend/errors/error_mgr.h"

#include <algorithm>
#include <array>

#include "data/store/save_trouble.h"
#include "engine/core/services.h"
#include "foundation/popups/popup_message.h"
#include "foundation/popups/top_up.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"

namespace ErrorMgr {

namespace {

constexpr std::array kBuyGold{7, 32, 507, 508, 802, 2000, 3000};
constexpr std::array kBuyRuby{26, 305, 501, 509, 804, 806, 902, 1205, 1301, 1701, 2002};
constexpr std::array kLogout{1, 3, 4, 5};

// The last error shown or looked up, and its follow-up.
struct Presented {
    int saved_error_code = ErrorCode::NONE;
    Action<> callbackAction;
};

Presented& Last() {
    return Services::Get<Presented>();
}

bool Contains(std::span<const int> codes, int code) {
    return std::ranges::find(codes, code) != codes.end();
}

std::string Notice() {
    return LanguageUtils::GetLocalizeString("notice", "Notice", LanguageCategory::Default);
}

}  // namespace

std::string getErrorCodeString(int error_code) {
    // Every lookup moves the saved code, so ClickOk judges by the message shown last, even when
    // the follow-up came from an earlier ShowError.
    Last().saved_error_code = error_code;
    const std::string number = std::to_string(error_code);
    const std::string text = LanguageUtils::GetLocalizeString(number, number, LanguageCategory::ErrorCode);
    return text.empty() ? number : text;
}

void ShowError(const BaseResponse* response, Action<> callback, Action<BuyGoldResult> buyGoldCallback, bool isIngame) {
    const int code = response ? response->error_code : ErrorCode::NO_ANSWER;
    // A cancelled purchase leaves before anything is recorded, so an earlier error keeps its code
    // and follow-up.
    if (code == ErrorCode::PURCHASE_CANCELLED) return;
    Last().saved_error_code = code;
    Last().callbackAction = std::move(callback);
    // This message is the one that tells of the refused save.
    if (code == ErrorCode::NOT_SAVED) Services::Get<SaveTrouble>().Told();
    const std::string text = getErrorCodeString(code);
    // The follow-up is not passed to the gold top-up, which has a callback of its own.
    if (ShouldBuyGold(code)) return TopUp::BuyGold(response ? response->gold_need : 0, std::move(buyGoldCallback));
    if (ShouldBuyRuby(code)) {
        // The ruby top-up gets a copy; the stored follow-up stays in the record.
        return TopUp::BuyRuby(response ? response->ruby_need : 0, isIngame, Last().callbackAction);
    }
    if (response && ErrorNotEnoughResource(response->resourceType, code)) {
        return TopUp::NotEnoughResource(response->resourceNeed, response->resourceType, {}, "");
    }
    PopupMessage::Show(text, StringUtils::ToUpper(Notice()), "OK", ClickOk);
}

void ShowErrorCode(int error_code) {
    PopupMessage::Show(getErrorCodeString(error_code), StringUtils::ToUpper(Notice()), "OK", ClickOk);
}

void ShowWithRetry(const BaseResponse* response, Action<> retryCallBack, Action<> okCallBack) {
    const int code = response ? response->error_code : ErrorCode::NO_ANSWER;
    // ShowError replaces the two buttons here, so a retry is not offered for a session that has
    // ended.
    if (response && ShouldLogout(code)) return ShowError(response, std::move(okCallBack));
    PopupMessage::Show2Btns(
        getErrorCodeString(code), Notice(), LanguageUtils::GetLocalizeString("exit", "Exit", LanguageCategory::Default),
        std::move(okCallBack), LanguageUtils::GetLocalizeString("retry", "Retry", LanguageCategory::Default),
        std::move(retryCallBack), PopupMessage::ButtonPosition::Left);
}

bool ShouldBuyGold(int error_code) {
    return Contains(kBuyGold, error_code);
}

bool ShouldBuyRuby(int error_code) {
    return Contains(kBuyRuby, error_code);
}

bool ErrorNotEnoughResource(RewardType resourceType, int error_code) {
    return error_code == ErrorCode::UPGRADE_NOT_ENOUGH_RUNE && resourceType == RewardType::rune;
}

bool ShouldLogout(int error_code) {
    return Contains(kLogout, error_code);
}

// The slot is emptied before the follow-up runs, so a follow-up that calls ShowError again can
// store a new one without losing it. For a sign-out code the slot is left untouched.
void ClickOk() {
    if (ShouldLogout(Last().saved_error_code)) return;
    // Once only: a later message's OK must not repeat a follow-up that has run.
    CallIfSet(std::exchange(Last().callbackAction, {}));
}

}  // namespace ErrorMgr
