#pragma once

#include <vector>

#include "rules/frame/responses.h"

struct DBAchievement;
struct DBDailyGift;

// Rewards for goals reached and days come: achievements, the weekly gift and the login calendar.
namespace OfflineLogic {

BaseRewardResponse ReceiveAchievement(const DBAchievement& achievement);
// The list times `multiplier`.
BaseRewardResponse ReceiveAchievement(const DBAchievement& achievement, int multiplier);
// One grant of the reward texts of all the rows.
BaseRewardResponse GetEventAchievement(const std::vector<Shared<DBAchievement>>& achievements);

// The day's gift, twice over after the doubling ad.
ClaimDailyGiftResponse ClaimDailyGift(const DBDailyGift& day, bool doubled);
// By running day; refused for a day without a row.
ClaimDailyRewardResponse ClaimDailyReward(int day);
ClaimDailyRewardChestResponse ClaimDailyRewardChest(int day);

}  // namespace OfflineLogic
