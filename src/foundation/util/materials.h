#pragma once

#include <string>

#include "engine/reflect/ordered_map.h"

enum class EquipmentType;
struct DBGameData;

// The player's upgrade materials (by equipment type, in lower case) and element items. Counts never fall below 0.
// The record changes in memory only: the caller saves it.
namespace MyUtils {

int GetMaterial(const DBGameData& gameData, const std::string& nameCode);
void AddMaterial(DBGameData& gameData, const std::string& nameCode, int amount);

int GetElement(const DBGameData& gameData, int element);
void AddElement(DBGameData& gameData, int element, int amount);
void SetElement(DBGameData& gameData, int element, int amount);

// For logs: "{Weapon: 3, Helmet: 0, ...}" and "{Weapon: 3}".
std::string GetMaterialString(const OrderedMap<std::string, int>& materials);
std::string GetMaterialString(EquipmentType equipmentType, int amount);

}  // namespace MyUtils
