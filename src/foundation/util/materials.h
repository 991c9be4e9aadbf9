#pragma once

#include <string>

struct DBGameData;

// The player's upgrade materials (by equipment type, in lower case) and element items. Counts never fall below 0.
// The record changes in memory only: the caller saves it.
namespace MyUtils {

int GetMaterial(const DBGameData& gameData, const std::string& nameCode);
void AddMaterial(DBGameData& gameData, const std::string& nameCode, int amount);

int GetElement(const DBGameData& gameData, int element);
void AddElement(DBGameData& gameData, int element, int amount);
void SetElement(DBGameData& gameData, int element, int amount);

}  // namespace MyUtils
