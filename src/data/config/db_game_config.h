#pragma once

#include <string>

#include "engine/reflect/fields.h"

// One tunable value. Whoever reads it decides how to parse it.
struct DBGameConfig {
    int id = 0;
    int version = 0;
    std::string name;
    std::string value;

    GV_FIELDS(id, version, name, value);

    std::string getId() const { return name; }
};
