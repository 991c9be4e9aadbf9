#pragma once

#include <string>

#include "engine/reflect/fields.h"
#include "engine/reflect/ordered_map.h"

// One piece of equipment in a reward bundle.
struct EquipmentItem {
    std::string e_name_code;  // empty: any piece of this rarity, drawn when granted
    int special = 0;
    int level = 0;
    int rarity = -1;
    std::string key;           // what the random-item cache remembers the draw under
    std::string flevel;        // the range of a level still to be drawn
    bool select_item = false;  // the player picks the piece later
    std::string slot_type;
    bool is_merge_material = false;

    GV_FIELDS(NullIfEmpty(e_name_code), special, level, rarity, NullIfEmpty(key), NullIfEmpty(flevel), select_item,
              NullIfEmpty(slot_type), is_merge_material);

    bool operator==(const EquipmentItem&) const = default;
};

// One alchemy stone in a reward bundle.
struct AlchemyStoneItem {
    std::string e_name_code;  // empty: any stone of this rarity
    int rarity = -1;
    std::string key;
    bool select_item = false;
    bool custom_random = false;  // drawn to resemble the stones that the player has
    std::string type;
    OrderedMap<std::string, std::string> data;  // the parameters of the loot row that it came from

    GV_FIELDS(NullIfEmpty(e_name_code), rarity, NullIfEmpty(key), select_item, custom_random, NullIfEmpty(type),
              NullIfEmpty(data));

    bool operator==(const AlchemyStoneItem&) const = default;
};
