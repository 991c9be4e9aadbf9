/*
 * Describes a chest row and the nested payload it carries, each with a field list for the engine's
 * reflection.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/reflect/fields.h"

struct ChestConfigData {
    int exp = 0;
    int gold = 0;
    int ruby = 0;
    int ads_time = 0;
    int ads_time_wait = 0;
    int free_time = 0;
    int free_time_wait = 0;
    std::string ads_desc;
    std::string gold_func;
    std::string level_min_func;
    std::string level_max_func;
    std::vector<float> gear_rate;
    std::vector<float> rarity_rate;

    // Reflection works from this list, so a member added to the struct has to be added here as
    // well.
    GV_FIELDS(exp, gold, ruby, ads_time, ads_time_wait, free_time, free_time_wait, ads_desc, gold_func, level_min_func,
              level_max_func, gear_rate, rarity_rate);
};

// A table of the database format that no rule reads: the shop's chests are shop items with loot tables.
struct DBChestConfig {
    int id = 0;
    std::string chest_type;
    int chestId = 0;
    int version = 0;
    std::string desc;
    int price_ruby_1 = 0;
    int price_ruby_10 = 0;
    // Held by pointer, so a row can exist without a payload; test it before use.
    Shared<ChestConfigData> data;

    GV_FIELDS(id, chest_type, chestId, version, desc, price_ruby_1, price_ruby_10, data);

    // The key is the numeric id as text, so id 7 gives "7"; chestId plays no part in it.
    std::string getId() const { return std::to_string(id); }
};
