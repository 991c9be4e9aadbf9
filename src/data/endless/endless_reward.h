#pragma once

#include <string>

#include "data/rewards/item_reward_data_config.h"

struct DBEndlessRewardData {
    int is_last_rank = 0;  // above 0, the band has no lower end

    GV_FIELDS(is_last_rank);
};

// What a band of ranks earns at the end of an endless season.
struct DBEndlessReward {
    int id = 0;
    int version = 0;
    int rank_min = 0;
    int rank_max = 0;
    RewardList rewards;
    Shared<DBEndlessRewardData> data;

    GV_FIELDS(id, version, rank_min, rank_max, NullIfEmpty(rewards), data);

    std::string getId() const { return std::to_string(id); }
};
