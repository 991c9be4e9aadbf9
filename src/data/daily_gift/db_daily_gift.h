#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

#include "data/rewards/item_reward_data_config.h"
#include "engine/reflect/fields.h"

// A day of a reward calendar.
struct DBDailyGift {
    int id = 0;
    int version = 0;
    std::string type;  // "daily" (days 1 to 7), "chest" (2, 4 ... 10) or "week" (from 0)
    int day = 0;
    std::vector<ItemRewardDataConfig> rewards;

    GV_FIELDS(id, version, type, day, rewards);

    std::string getId() const { return fmt::format("{}_{}", type, day); }
};
