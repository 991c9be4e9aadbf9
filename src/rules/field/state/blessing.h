#pragma once

#include <vector>

#include "engine/reflect/enum.h"
#include "engine/reflect/fields.h"

// The boons that last for a whole run.
GV_ENUM(BlessingType, None = -1, Magnet);

// The level that owners of the unlimited magnet start every run with.
constexpr int kUnlimitedMagnetLevel = 3;

// The configuration value "cf_blessing_<type>".
struct BlessingStat {
    int is_percent = 0;
    int price_ruby = 0;
    std::vector<float> stats;  // one for each level

    GV_FIELDS(is_percent, price_ruby, stats);
};
