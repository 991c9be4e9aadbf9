#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/rewards/item_reward_data_config.h"
#include "engine/reflect/fields.h"

// What it takes to pass an account level, and what passing it pays.
struct DBPlayerLevel {
    int id = 0;
    int version = 0;
    int level = 0;
    int64_t xp = 0;
    std::vector<ItemRewardDataConfig> rewards;  // only gold, rubies and stamina are paid
    int reward_amount = 0;

    GV_FIELDS(id, version, level, xp, rewards, reward_amount);

    std::string getId() const { return std::to_string(level); }
};
