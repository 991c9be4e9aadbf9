#pragma once

#include <string>
#include <vector>

#include "data/rewards/item_reward_data_config.h"
#include "engine/core/shared.h"
#include "engine/reflect/fields.h"

struct ReferralRewardsData {
    GV_FIELDS();
};

// A reward for bringing friends to the game.
struct DBReferralRewardsConfig {
    int id = 0;
    int reward_id = 0;
    int goal = 0;  // friends needed; also the key under which the claim is saved
    std::vector<ItemRewardDataConfig> rewards;
    Shared<ReferralRewardsData> data;

    GV_FIELDS(id, reward_id, goal, rewards, data);

    std::string getId() const { return std::to_string(id); }
};
