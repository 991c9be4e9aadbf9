#pragma once

#include <vector>

#include "data/catalogue/weapons/db_weapon_config.h"
#include "data/catalogue/weapons/weapon_model.h"

// Hero weapons. Every call builds fresh models; the lists leave out what has no weapon row.
namespace DBHelper {

void SaveWeaponConfigs(const std::vector<Shared<DBWeaponConfig>>& rows);

// A weapon without an equipment row has no stats, and so adds no attack.
Shared<WeaponModel> GetWeaponFromDBConfig(const Shared<DBWeaponConfig>& row);
Shared<WeaponModel> GetWeaponConfigByNameCode(std::string_view nameCode);
// The weapon that an item is, at the item's rarity and level.
Shared<WeaponModel> GetWeaponFromEquipment(const EquipmentModel& item);

std::vector<Shared<WeaponModel>> GetAllConfigWeaponModels();
// In the order of the equipment catalogue.
std::vector<Shared<WeaponModel>> GetListWeapons();
// One model for each kind that the player owns, the equipped one first.
std::vector<Shared<WeaponModel>> GetListUniqueWeapons();

}  // namespace DBHelper
