#pragma once

#include <string>

#include "engine/reflect/fields.h"

// The stat of a promotion or of a talent level.
struct DBStat {
    std::string op;    // "percent" asks the screens for a percent sign
    std::string type;  // an ItemStatType name, in any case
    float value = 0;

    GV_FIELDS(op, type, value);
};
