#pragma once

#include "data/catalogue/equipment/rarity_perks.h"
#include "data/catalogue/equipment/stat_value.h"
#include "engine/core/shared.h"

struct DBData;
struct EquipmentModel;

// One piece of equipment in the catalogue.
struct DBEquipment {
    int id = 0;
    int version = 0;
    std::string name_code;
    int special = 0;        // above 0: an "S" piece
    std::string type;       // an EquipmentType name
    std::string main_stat;  // "atk" or "hp"
    Shared<DBEquipmentPerk> perks;
    Shared<StatValue> stat_values;
    Shared<DBData> data;

    GV_FIELDS(id, version, name_code, special, type, main_stat, perks, ColumnName(stat_values, "db_stats"), data);

    std::string getId() const { return name_code; }
    // This piece as an item that has no owner, rarity or level yet.
    Shared<EquipmentModel> MakeModel(bool withPerks = true) const;
};
