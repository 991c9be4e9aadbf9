/*
 * Runs each claim in the device's rules and gives the resulting record to the caller's callback
 * through Answer, which derives the success flag and error code from it. The rules have finished
 * before the callback runs, and the callback runs before the function returns. The achievement
 * claims differ: they are coroutines, and their record is the task's result.
 */
#include "rules/facade/rewards.h"

#include "data/daily_gift/db_daily_gift.h"
#include "data/mail/db_mail.h"
#include "data/quests/achievements.h"
#include "rules/claims/calendar_claims.h"
#include "rules/claims/free_claims.h"
#include "rules/facade/local.h"

namespace APIHelper {

using detail::Answer;

void WatchAdReward(const std::string& location, const Shared<OfferData>& data,
                   Action<bool, int, WatchAdRewardResponse> callback) {
    // Answer counts a record as a success when its success field is above 0: 1 gives true, 0 gives
    // false, and error_code is passed on in both cases.
    Answer(callback, OfflineLogic::WatchAdReward(location, data));
}

void BuyGoldRubyPopup(int ruby, int gold, Action<bool, int, BuyGoldPopupResponse> callback) {
    Answer(callback, OfflineLogic::BuyGoldRubyPopup(ruby, gold));
}

void BuyGoldAdPopup(int gold, Action<bool, int, BuyGoldPopupResponse> callback) {
    Answer(callback, OfflineLogic::BuyGoldAdPopup(gold));
}

void ClaimDailyGift(const DBDailyGift& dailyGift, bool x2, Action<bool, int, ClaimDailyGiftResponse> callBack) {
    Answer(callBack, OfflineLogic::ClaimDailyGift(dailyGift, x2));
}

void ClaimDailyReward(int day, Action<bool, int, ClaimDailyRewardResponse> callBack) {
    Answer(callBack, OfflineLogic::ClaimDailyReward(day));
}

void ClaimDailyRewardChest(int day, Action<bool, int, ClaimDailyRewardChestResponse> callBack) {
    Answer(callBack, OfflineLogic::ClaimDailyRewardChest(day));
}

void WatchAdsRuby(int ruby, Action<bool, int, WatchAdsRubyResponse> callback) {
    Answer(callback, OfflineLogic::WatchAdsRuby(ruby));
}

void ReceiveMailReward(const DBMail& dbMail, Action<bool, int, V2_MailReceiveRewardResponse> callback) {
    Answer(callback, OfflineLogic::ReceiveMailReward(dbMail));
}

// The achievement is taken by value so that the coroutine's frame holds its own copy; a reference
// could outlive the caller's object if the body runs later.
Task<BaseRewardResponse> ReceiveAchievement(DBAchievement dbAchievement) {
    co_return OfflineLogic::ReceiveAchievement(dbAchievement);
}

Task<BaseRewardResponse> ReceiveAchievement(DBAchievement dbAchievement, int multiplier) {
    co_return OfflineLogic::ReceiveAchievement(dbAchievement, multiplier);
}

}  // namespace APIHelper
