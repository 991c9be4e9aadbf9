#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

#include "data/rewards/item_reward_data_config.h"
#include "engine/core/shared.h"
#include "engine/reflect/fields.h"

struct SeasonEventItemData {
    float spin_rate = 0;  // the item's weight in a draw

    GV_FIELDS(spin_rate);
};

// A prize of the lucky wheel or the lottery.
struct DBSeasonEventItem {
    int id = 0;
    int version = 0;
    std::string event_code;
    std::string item_id;
    std::string category;  // a SeasonEventItemType name
    std::vector<ItemRewardDataConfig> item_data;
    Shared<SeasonEventItemData> data;

    GV_FIELDS(id, version, event_code, item_id, category, item_data, data);

    std::string getId() const { return fmt::format("{}_{}", event_code, item_id); }
    float SpinRate() const { return data ? data->spin_rate : 0; }
};

// Something that event coins can be exchanged for.
struct DBSeasonEventShopItem {
    int id = 0;
    int version = 0;
    std::string event_code;
    std::string item_id;
    int price = 0;
    int max_buy = 0;  // over the whole event
    std::vector<ItemRewardDataConfig> item_data;

    GV_FIELDS(id, version, event_code, item_id, price, max_buy, ColumnName(item_data, "db_data"));

    std::string getId() const { return fmt::format("{}_{}", event_code, item_id); }
};
