#pragma once

#include <string>

#include "data/rewards/item_reward_data_config.h"
#include "engine/time/date_time.h"

// The free track and the two bought ones.
GV_ENUM(BPRewardType, Normal, Premium, Premium2);

struct BPSeasonData {
    std::string top_img;  // the address of the header picture

    GV_FIELDS(top_img);
};

// A season of the battle pass. It runs from start_date up to end_date, in UTC.
struct DBBattlePassSeason {
    int id = 0;
    int version = 0;
    int season = 0;
    int show = 0;  // below 1, the season never runs
    std::string name_code;
    DateTime start_date;
    DateTime end_date;
    Shared<BPSeasonData> data;

    GV_FIELDS(id, version, season, show, name_code, start_date, end_date, data);

    std::string getId() const { return std::to_string(season); }
};

// One level of a season. A season's rows stand in rising order of `token`.
struct DBBattlePassReward {
    int id = 0;
    int version = 0;
    int token = 0;
    int season = 0;
    int rewardId = 0;  // the level's number
    // The rewards of the three tracks; an empty list is no reward.
    RewardList box_normal;
    RewardList box_bp;
    RewardList data;

    GV_FIELDS(id, version, token, season, rewardId, NullIfEmpty(box_normal), NullIfEmpty(box_bp), NullIfEmpty(data));

    std::string getId() const { return fmt::format("{}_{}", season, rewardId); }
};

// A task that earns pass tokens.
struct DBBattlePassTask {
    int id = 0;
    int version = 0;
    int season = 0;
    std::string type;    // "daily" may be drawn, "always" joins every draw, "season" lasts
    std::string action;  // the achievement that counts it
    int dul = 0;         // days into the season before a season task opens

    GV_FIELDS(id, version, season, type, action, dul);

    std::string getId() const { return fmt::format("{}_{}", action, season); }
};
