/*
 * Declares row types whose plain columns sit beside a nested record held through Shared, with
 * GV_FIELDS naming the members that reflection sees. The nested record may be absent, so a reader
 * has to test data before following it, as GetListSpinItem does when it filters by level.
 */
#pragma once

#include <string>

#include "engine/core/shared.h"
#include "engine/reflect/fields.h"

// Three season tables that belong to the database format. The game ships no rows for them and no rule reads them.

struct SeasonRewardData {
    std::string color;
    std::string size;

    GV_FIELDS(color, size);
};

struct DBSeasonEventReward {
    int id = 0;
    int version = 0;
    std::string event_code;
    int reward_id = 0;
    int type = 0;
    std::string item_reward;
    int day = 0;
    Shared<SeasonRewardData> data;

    GV_FIELDS(id, version, event_code, reward_id, type, item_reward, day, data);

    // Keyed by reward_id rather than by the row's own id, unlike the spin tables below, so rows
    // that share a reward_id get the same key whatever their event_code.
    std::string getId() const { return std::to_string(reward_id); }
};

struct SeasonSpinItemData {
    int drop_after = 0;
    std::string color;
    std::string size;
    int id = 0;
    int level = 0;

    GV_FIELDS(drop_after, color, size, id, level);
};

struct DBSeasonSpinItem {
    int id = 0;
    int version = 0;
    std::string event_code;
    std::string item;
    int rate = 0;
    Shared<SeasonSpinItemData> data;

    GV_FIELDS(id, version, event_code, item, rate, data);

    std::string getId() const { return std::to_string(id); }
};

struct SeasonSpinPriceData {
    int id = 0;
    int level = 0;

    GV_FIELDS(id, level);
};

struct DBSeasonSpinPrice {
    int id = 0;
    int version = 0;
    std::string event_code;
    int roll_count = 0;
    int price = 0;
    Shared<SeasonSpinPriceData> data;

    GV_FIELDS(id, version, event_code, roll_count, price, ColumnInJson(data));

    std::string getId() const { return std::to_string(id); }
};
