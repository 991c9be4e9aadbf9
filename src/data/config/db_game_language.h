/*
 * Keys a text by its name_code, not its numeric id, and maps the translations to the "db_data"
 * column.
 */
#pragma once

#include <string>

#include "engine/reflect/fields.h"
#include "engine/reflect/ordered_map.h"

// A text, by language code.
struct DBGameLanguage {
    int id = 0;
    int version = 0;
    std::string name_code;
    OrderedMap<std::string, std::string> languages;

    GV_FIELDS(id, version, name_code, ColumnName(languages, "db_data"));

    std::string getId() const { return name_code; }
};
