#pragma once

#include <string_view>
#include <vector>

#include "data/ad_rewards/db_ad_boost.h"
#include "data/ad_rewards/db_watch_ad_reward.h"
#include "data/config/db_mediation.h"
#include "engine/time/date_time.h"

// What ads pay for: boosts in a run, bonuses after one, ad boxes, and the ladder that starts again each day.
namespace DBHelper {

std::vector<Shared<DBAdBoost>> GetListAdBoost();
Shared<DBAdBoost> GetAdBoost(std::string_view nameCode);

std::vector<Shared<DBWatchAdReward>> GetListWatchAdReward();
// Case is ignored.
Shared<DBWatchAdReward> GetWatchAdReward(std::string_view location);

std::vector<Shared<DBMediation>> GetListMediation();
Shared<DBMediation> GetMediation(std::string_view placement);

// On the first call of a day, puts the player back at the foot of the ladder, saves and answers true.
bool IsNewDailyAdRewards();
DateTime GetAdRewardsLastDay();
void SetAdRewardsLastTime();
double GetAdRewardsTimeRemainInSeconds();

}  // namespace DBHelper
