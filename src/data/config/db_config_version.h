#pragma once

#include <string>
#include <utility>

#include "engine/reflect/fields.h"

// Which version of one configuration table the device holds. Always read from the file, never through the cache.
struct DBConfigVersion {
    DBConfigVersion() = default;
    DBConfigVersion(std::string name, int version) : name(std::move(name)), version(version) {}

    int id = 0;
    std::string name;
    int version = 0;
    std::string config_set_name;

    GV_FIELDS(id, name, version, config_set_name);

    std::string getId() const { return std::to_string(id); }
};
