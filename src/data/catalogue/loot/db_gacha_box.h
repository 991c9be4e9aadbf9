#pragma once

#include <string>

#include "engine/reflect/fields.h"
#include "engine/reflect/ordered_map.h"

// One possible drop. A loot box is all the rows that share a boxId.
struct DBGachaBox {
    int id = 0;  // unique over all boxes
    int version = 0;
    std::string boxId;
    std::string item;
    std::string icon;
    std::string tag;  // narrows `item`, to one skin or piece for instance
    int rarity = 0;
    int min = 0;
    int max = 0;          // excluded from the count, unless it equals `min`
    int random_each = 0;  // above 0: each unit is rolled on its own
    int chance = 0;
    int weight = 0;
    OrderedMap<std::string, std::string> data;

    GV_FIELDS(id, version, boxId, item, icon, tag, rarity, min, max, random_each, chance, weight, data);

    std::string getId() const { return std::to_string(id); }
};
