#pragma once

#include <filesystem>

// Compiles the rows under `folder` into the database that ships with the game. A table's rows are in "<Table>.json"
// or in any number of files below "<Table>/", taken in path order. Each synced table gets a version worked out from
// its content. A mistake throws, naming file, row and field, and leaves an earlier `database` as it was.
void PackTables(const std::filesystem::path& folder, const std::filesystem::path& database);
