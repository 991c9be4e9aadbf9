#pragma once

#include <string>
#include <vector>

#include "engine/reflect/fields.h"

// A boost that a run offers for an ad.
struct DBAdBoost {
    int id = 0;
    int version = 0;
    std::string name_code;
    std::string stat;  // "life" for revives, or an ItemStatType name
    std::string op;
    int weight = 0;
    std::vector<int> e_worlds;  // its value in each world, from world 1

    GV_FIELDS(id, version, name_code, stat, op, weight, e_worlds);

    std::string getId() const { return name_code; }
    // A world that the list lacks gets the last value.
    int GetValue(int worldId) const;
};
