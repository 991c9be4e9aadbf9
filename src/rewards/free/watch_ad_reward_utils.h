#pragma once

#include "engine/core/callback.h"
#include "engine/core/shared.h"
#include "rewards/reveal/open_next_action.h"

struct OfferData;

// The bonus after a mode has paid: an ad adds a share of the gold and rubies, within limits that each placement sets.
namespace WatchAdRewardUtils {

inline constexpr char WATCH_AD_REWARD_SHOP_LOCATION[] = "shop";
inline constexpr char WATCH_AD_REWARD_DAILY_MISSION[] = "daily_mission";
inline constexpr char WATCH_AD_REWARD_ASSIGNMENT[] = "assignment";
inline constexpr char WATCH_AD_REWARD_CAMPAIGN[] = "campaign";
inline constexpr char WATCH_AD_REWARD_CHALLENGE[] = "challenge";
inline constexpr char WATCH_AD_REWARD_SURVIVAL[] = "survival";
inline constexpr char WATCH_AD_REWARD_STRIKE[] = "strike";
inline constexpr char WATCH_AD_REWARD_ARENA[] = "arena";

// The bonus to offer after a mode paid `gold` and `ruby` at the placement, or none. A placement that spaces its offers
// out counts every chance, and offers on every `cycle`-th.
Shared<OfferData> CheckReward(const std::string& location, int gold, int ruby);
// Offers the bonus; `onFinish` learns whether it was granted. One bonus at a time: a new ask takes over.
void AskWatchAdReward(const std::string& location, const Shared<OfferData>& reward, Action<bool> onFinish);
// Grants the bonus after its ad, shows it and ends the ask.
void CheckGetAdReward(const std::string& location, const Shared<OfferData>& reward);
// Today's bonuses at the placement.
int GetWatchCount(const std::string& location);
void IncreaseWatchCount(const std::string& location);
// For the start-of-day reset: every placement's count back to 0.
void ClearWatchCounts();
void OnShowFinish(OpenNextAction action);

// The continuation of the ask in progress.
Action<bool>& FinishWatchReward();

}  // namespace WatchAdRewardUtils
