#pragma once

#include "data/enums/item_rarity.h"
#include "engine/reflect/fields.h"

// The base value of an item's main stat at each rarity step.
struct StatValue {
    float common = 0, uncommon = 0, rare = 0;
    float epic = 0, epic1 = 0, epic2 = 0;
    float legendary = 0, legendary1 = 0, legendary2 = 0, legendary3 = 0;
    float mythical = 0;

    GV_FIELDS(common, uncommon, rare, epic, epic1, epic2, legendary, legendary1, legendary2, legendary3, mythical);

    // 0 beyond Mythical.
    float GetStatValueByRarity(ItemRarity rarity) const;
};
