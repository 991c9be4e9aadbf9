#pragma once

#include <string>

#include "engine/reflect/fields.h"

// How often one placement may offer an ad box.
struct DBMediation {
    int id = 0;
    int version = 0;
    std::string placement;
    int cap = 0;     // Boxes in one time frame.
    int pace = 0;    // The length of that frame.
    int chance = 0;  // In hundredths of a percent.

    GV_FIELDS(id, version, placement, cap, pace, chance);

    std::string getId() const { return placement; }
};
