#pragma once

#include <string>
#include <vector>

#include "data/rewards/item_reward_data_config.h"
#include "engine/core/shared.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/ordered_map.h"

struct AdRewardsData {
    int price_ruby = 0;          // above 0: bought with rubies, not with an ad
    float bonus_by_chapter = 0;  // growth for each world beyond the first

    GV_FIELDS(price_ruby, bonus_by_chapter);
};

// A rung of the daily ad-reward ladder.
struct DBAdRewards {
    int id = 0;
    int reward_id = 0;
    int goal = 0;  // its level, from 1
    std::vector<ItemRewardDataConfig> rewards;
    Shared<AdRewardsData> data;

    GV_FIELDS(id, reward_id, goal, rewards, data);

    std::string getId() const { return std::to_string(id); }
    // The first reward's amount for a player who has reached `bestWorld`; at least 1.
    int GetAmount(int bestWorld) const;
};

// A step of the ladder's big reward.
struct DBAdRewardsBig {
    int id = 0;
    int reward_id = 0;  // its step, from 1
    int version = 0;
    int goal = 0;     // rewarded ads to watch that day
    std::string box;  // the loot table it rolls
    OrderedMap<std::string, std::string> data;

    GV_FIELDS(id, reward_id, version, goal, box, data);

    std::string getId() const { return std::to_string(id); }
};
