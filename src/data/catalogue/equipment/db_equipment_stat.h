#pragma once

#include "data/enums/item_rarity.h"
#include "engine/core/shared.h"
#include "engine/reflect/fields.h"

struct DBData;

// A main-stat formula over `base`, `level` and `rarity` for each main rarity.
struct EquipmentStatData {
    std::string common, uncommon, rare, epic, legendary, mythical;

    GV_FIELDS(common, uncommon, rare, epic, legendary, mythical);

    // A numbered step uses the formula of its main rarity.
    const std::string& GetDataByRarity(ItemRarity rarity) const;
};

// How the main stat of one type of equipment grows.
struct DBEquipmentStat {
    int id = 0;
    int version = 0;
    std::string type;  // an EquipmentType name
    int level = 0;
    Shared<EquipmentStatData> values;
    Shared<DBData> data;

    GV_FIELDS(id, version, type, level, values, data);

    std::string getId() const { return type + "_" + std::to_string(level); }
};
