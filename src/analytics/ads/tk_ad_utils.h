#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "engine/core/shared.h"
#include "engine/reflect/enum.h"
#include "foundation/log/log_params.h"

struct DBShopItem;

// The places that may show an interstitial; the names are used in keys and events.
GV_ENUM(AdInterPlace, game_win, game_lose, chest_after_boss, chest_after_miniboss, open_game, resume_game);

// The one place through which the game shows ads. It decides whether an ad may show at all (remove-ads, country,
// switches, pacing, progress, memory), keeps the loading popup up while one is fetched, retries, counts and logs, and
// turns every outcome into one answer for the caller: true only when the reward is earned or the interstitial shown.
// Every request is answered exactly once.
namespace TKAdUtils {

// Remove-ads owned: the answer is true at once, before the call returns.
void ShowRewardedVideo(const std::string& buttonName, Action<bool> onFinish, LogParams logData = {});
Task<bool> ShowRewardedVideoAsync(std::string buttonName, LogParams logData = {});

// Callers ask CheckShowAdInterstitial for the place first.
void ShowInterstitial(const std::string& place, Action<bool> onFinish = {});
// One attempt.
Task<bool> ShowInterstitialAsync(std::string place);
// Tries, and retries while the pace allows, without waiting.
void TryShowInterstitial(const std::string& place, Action<bool> onFinish);
// Each place skips its first ask on the device.
bool CheckShowAdInterstitial(AdInterPlace place);
bool CheckInterPace(const std::string& place);
bool CheckUserSegmentShowInter();
bool CheckShowWarningBeforeInterstitial();
// Shows an interstitial when the player comes back to the app after a while.
void CheckApplicationResume();

bool CheckRemoveAds();
void SetRemoveAds(int owned);
// The remove-ads pack to offer: cheaper the more often the offer was shown.
Shared<DBShopItem> GetRemoveAdShopItem();
void IncreaseAdWatchedToday();

void LogIntersCloseTime();
void LogWatchRewardTime();
void LogPauseTime();
void LogIntersFinish(int finished);
// An ad is being fetched or shown.
bool CheckIntersAd();

bool ShowBanner();
void HideBanner();
bool ShouldShowBanner();
bool CheckBannerPace();

// The platform's API level, 0 when it cannot be read.
int GetAndroidSDKVersion();

}  // namespace TKAdUtils
