#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/shared.h"

struct DBGameConfig;

// The game's tunable values, by exact name. A value that is missing or does not parse gives the caller's default, and
// nothing here throws. A read is one hash look-up, so it is fine in every frame.
namespace DBHelper {

Shared<DBGameConfig> GetGameConfigByName(std::string_view name);

int GetConfigInt(std::string_view name, int defaultValue = 0);
float GetConfigFloat(std::string_view name, float defaultValue = 0);
std::string GetConfigString(std::string_view name, std::string_view defaultValue = "");

// The same, with a flag that says whether the value came from the table.
std::pair<bool, int> GetGameConfigInt(std::string_view name, int defaultValue = 0);
std::pair<bool, float> GetGameConfigFloat(std::string_view name, float defaultValue = 0);
std::pair<bool, std::string> GetGameConfigString(std::string_view name, std::string_view defaultValue = "");

// The version of a configuration table that the device holds.
int GetVersionInt(std::string_view name, int defaultValue = 0);
// "null" with no version rows, and empty when they cannot be read.
std::string GetConfigSetName();

}  // namespace DBHelper
