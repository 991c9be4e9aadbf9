#pragma once

#include <string>

#include "engine/core/shared.h"
#include "engine/reflect/fields.h"

struct WatchRewardData {
    float gold_percent = 0;  // 0.5 pays half as much again
    float ruby_percent = 0;
    int shard_num = 0;
    int min_gold = 0;     // the least bonus gold
    int min_require = 0;  // a mode that paid less gold gives no bonus gold
    int max_time = 0;     // bonus ads a day
    int cycle = 0;        // above 0: spaces the offers out
    float arena_token_percent = 0;

    GV_FIELDS(gold_percent, ruby_percent, shard_num, min_gold, min_require, max_time, cycle, arena_token_percent);
};

// A place where an ad adds a bonus to what a mode has just paid.
struct DBWatchAdReward {
    int id = 0;
    int version = 0;
    int level = 0;  // the lowest account level that gets it
    std::string location;
    bool enable = false;
    std::string type;
    Shared<WatchRewardData> data;

    GV_FIELDS(id, version, level, location, enable, type, data);

    std::string getId() const { return std::to_string(id); }
};
