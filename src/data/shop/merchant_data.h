#pragma once

#include <string>

#include "engine/reflect/fields.h"

// One good of the travelling merchant met during a run.
struct MerchantData {
    std::string item_type;   // "Equipment", "Material", "ComponentRainbow" or "Perk"
    std::string item_id;     // the piece, material or perk
    std::string price_unit;  // "ruby" or "gold"; anything else is free
    int price = 0;
    int rarity = 0;  // of a piece
    int count = 0;   // of a material

    GV_FIELDS(item_type, item_id, price_unit, price, rarity, count);
};
