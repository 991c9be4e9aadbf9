#pragma once

#include <string>
#include <vector>

#include "engine/reflect/fields.h"

// One thing that a run's hidden treasure can hold.
struct DBTreasure {
    int id = 0;
    int version = 0;
    std::string item;  // "Perk" for any perk on offer, a perk's name code, or a loot-box item
    int weight = 0;
    std::vector<int> worlds;  // the item's value, by world number

    GV_FIELDS(id, version, item, weight, worlds);

    std::string getId() const { return std::to_string(id); }
};
