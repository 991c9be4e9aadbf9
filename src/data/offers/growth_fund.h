#pragma once

#include <string>
#include <vector>

#include "data/rewards/item_reward_data_config.h"

GV_ENUM(GrowthFundPack, Normal, Elite, Expert);
GV_ENUM(GrowthFundType, Free, Fund1, Fund2);

// One rung of the growth fund, opened by an account level, with a reward on each of three tracks.
struct DBGrowthFund {
    int id = 0;
    int version = 0;
    int fundId = 0;
    std::string pack;  // a GrowthFundPack
    int level = 0;
    RewardList reward_free;
    RewardList reward_fund1;
    RewardList reward_fund2;

    GV_FIELDS(id, version, fundId, pack, level, NullIfEmpty(reward_free), NullIfEmpty(reward_fund1),
              NullIfEmpty(reward_fund2));

    std::string getId() const { return std::to_string(fundId); }
};

// Which of a rung's rewards the player has claimed, and claimed a second time.
struct GrowthFundItem {
    int growthId = 0;
    bool free_claim = false;
    bool fund1_claim = false;
    bool fund2_claim = false;
    bool free_reclaim = false;
    bool fund1_reclaim = false;
    bool fund2_reclaim = false;

    GV_FIELDS(growthId, free_claim, fund1_claim, fund2_claim, free_reclaim, fund1_reclaim, fund2_reclaim);
};

namespace DBHelper {

std::vector<Shared<DBGrowthFund>> GetListDBGrowthFund();
std::vector<Shared<DBGrowthFund>> GetListDBGrowthFundByPack(GrowthFundPack pack);
// The position of the first rung that is still closed.
int GetCurrentGrowthLevelByAccLevel(int accLevel);
int GetCurrentGrowthLevel();

}  // namespace DBHelper
