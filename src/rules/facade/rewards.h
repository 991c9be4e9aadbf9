/*
 * Declares the reward claims in two styles: most answer a callback before they return, while the
 * achievement claims give a task to await.
 */
#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "rules/frame/responses.h"

// DBAchievement is passed by value below, which a declaration allows for an incomplete type, but a
// caller must include its full definition. The others are taken by reference or inside Shared.
struct DBAchievement;
struct DBDailyGift;
struct DBMail;
struct OfferData;

// Rewards that the device's rules grant, answered as the backend would answer.
namespace APIHelper {

void WatchAdReward(const std::string& location, const Shared<OfferData>& data,
                   Action<bool, int, WatchAdRewardResponse> callback);
void BuyGoldRubyPopup(int ruby, int gold, Action<bool, int, BuyGoldPopupResponse> callback);
void BuyGoldAdPopup(int gold, Action<bool, int, BuyGoldPopupResponse> callback);
void ClaimDailyGift(const DBDailyGift& dailyGift, bool x2, Action<bool, int, ClaimDailyGiftResponse> callBack);
void ClaimDailyReward(int day, Action<bool, int, ClaimDailyRewardResponse> callBack);
void ClaimDailyRewardChest(int day, Action<bool, int, ClaimDailyRewardChestResponse> callBack);
void WatchAdsRuby(int ruby, Action<bool, int, WatchAdsRubyResponse> callback);
void ReceiveMailReward(const DBMail& dbMail, Action<bool, int, V2_MailReceiveRewardResponse> callback);
// A failed claim faults the task.
Task<BaseRewardResponse> ReceiveAchievement(DBAchievement dbAchievement);
// The multiplier goes to the rules as given, with no range check on the way.
Task<BaseRewardResponse> ReceiveAchievement(DBAchievement dbAchievement, int multiplier);

}  // namespace APIHelper
