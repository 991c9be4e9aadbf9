#pragma once

#include <string>

#include "engine/core/shared.h"
#include "engine/reflect/fields.h"

struct TowerData {
    int enemy_v = 0;  // its enemies' element
    double v_effect = 0;
    double ehpi = 0;
    double edmgi = 0;

    GV_FIELDS(enemy_v, v_effect, ehpi, edmgi);
};

// A tower on the world screen, entered with keys.
struct DBTower {
    int id = 0;
    int version = 0;
    std::string name_code;
    int is_lock = 0;
    std::string price_unit;  // the kind of key
    int price = 0;
    int floor = 0;  // how many it has
    Shared<TowerData> data;

    GV_FIELDS(id, version, name_code, is_lock, price_unit, price, floor, data);

    std::string getId() const { return name_code; }
};
