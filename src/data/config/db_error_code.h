#pragma once

#include <string>

#include "engine/reflect/fields.h"
#include "engine/reflect/ordered_map.h"

// The message for an error of the backend or the rules.
struct DBErrorCode {
    int id = 0;
    int error_code = 0;
    std::string msg;
    int version = 0;
    std::string msg_vn;
    OrderedMap<std::string, std::string> languages;

    GV_FIELDS(id, error_code, msg, version, msg_vn, ColumnName(languages, "db_data"));

    std::string getId() const { return std::to_string(id); }
};
