#pragma once

#include <string>

#include "engine/reflect/fields.h"

// The experience that takes a hero to `level` from the one below, within a run.
struct DBLevelInGame {
    int id = 0;
    int level = 0;
    float exp = 0;

    GV_FIELDS(id, level, exp);

    std::string getId() const { return std::to_string(id); }
};
