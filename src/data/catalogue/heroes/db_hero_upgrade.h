#pragma once

#include <string>

#include "engine/reflect/fields.h"

// The step from `level` to the next, the same for every hero: its cost, and all that the next level has over the base.
struct DBHeroUpgrade {
    int id = 0;
    int version = 0;
    int level = 0;
    float atk = 0;
    float hp = 0;
    // Gold and hero material are set for every level: a row without them reads as not set (-1), and refuses.
    int price = -1;
    int ruby_price = 0;
    int material = -1;
    int player_level = 0;

    GV_FIELDS(id, version, level, atk, hp, price, ruby_price, material, player_level);

    std::string getId() const { return std::to_string(id); }
};
