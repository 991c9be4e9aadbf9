#pragma once

#include <string>

#include "data/enums/drop_types.h"
#include "engine/reflect/fields.h"

// One configured drop, as skills and tables describe it.
struct ItemDropConfig {
    BoxItem itemDrop = BoxItem::None;
    std::string itemType;
    int rarity = 0;
    int min = 0;
    int max = 0;
    std::string tag;  // the loot table that a reward-item drop rolls
    float rate = 0;

    GV_FIELDS(itemDrop, itemType, rarity, min, max, tag, rate);
};
