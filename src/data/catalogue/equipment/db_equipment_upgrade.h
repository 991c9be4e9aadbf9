#pragma once

#include <string>

#include "engine/core/shared.h"
#include "engine/reflect/fields.h"

// The cost of raising any item from `level` to the next.
struct DBEquipmentUpgrade {
    int id = 0;
    int version = 0;
    int level = 0;
    int price = 0;
    int ruby_price = 0;
    int material = 0;  // of the item's own type

    GV_FIELDS(id, version, level, price, ruby_price, material);

    std::string getId() const { return "equipment_" + std::to_string(level); }

    // For a level that the table lacks.
    static Shared<DBEquipmentUpgrade> GetDefault(int level) {
        return ShareCopy(DBEquipmentUpgrade{.level = level, .price = level * 1200, .material = level * 50});
    }
};
