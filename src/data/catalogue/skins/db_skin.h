#pragma once

#include <string>

#include "engine/reflect/fields.h"

// One look that a hero or a weapon can wear.
struct DBSkin {
    int id = 0;
    int version = 0;
    int type = 0;  // a SkinItemType number
    std::string name_code;
    std::string name;
    std::string item_code;  // the hero or weapon that it belongs to
    std::string skin_name;  // the look that the rig switches to
    int rarity = 0;         // sets the price and the shards needed
    std::string place;      // where it is found; "Summon" puts it into loot boxes

    GV_FIELDS(id, version, type, name_code, name, item_code, skin_name, rarity, place);

    std::string getId() const { return std::to_string(id); }
};
