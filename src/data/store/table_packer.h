#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string_view>

#include "data/store/authored_rows.h"

// Every table's rows as written, by table name, for the rules that rows must keep together.
using AuthoredTables = std::map<std::string_view, const AuthoredRows*>;
// Throws DatabaseError naming the file and line of a fault, or the table for a row that is missing.
using ContentRules = std::function<void(const AuthoredTables&)>;

// Compiles the rows under `folder` into the database that ships with the game. A table's rows are in "<Table>.json"
// or in any number of files below "<Table>/", taken in path order. Each synced table gets a version worked out from
// its content. A mistake throws, naming file, row and field, and leaves an earlier `database` as it was.
// `rules` check the rows before anything is written.
void PackTables(const std::filesystem::path& folder, const std::filesystem::path& database,
                const ContentRules& rules = {});
