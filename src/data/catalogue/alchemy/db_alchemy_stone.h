#pragma once

#include "data/catalogue/equipment/rarity_perks.h"
#include "engine/core/shared.h"

struct DBData;

// One kind of alchemy stone. It has no level and no main stat: only a perk for each rarity step.
struct DBAlchemyStone {
    int id = 0;
    int version = 0;
    std::string name_code;
    int type = 0;              // 0 for an attack stone, else a hit-point stone
    std::string perk_support;  // the PerkType that it strengthens
    Shared<DBEquipmentPerk> perks;
    Shared<DBData> data;

    GV_FIELDS(id, version, name_code, type, perk_support, perks, data);

    std::string getId() const { return name_code; }
};
