#pragma once

#include <optional>
#include <vector>

#include "data/catalogue/equipment/db_equipment.h"
#include "data/catalogue/equipment/db_equipment_stat.h"
#include "data/catalogue/equipment/db_equipment_upgrade.h"
#include "data/catalogue/equipment/equipment_model.h"

// The equipment catalogue, with its formulas and costs. What the player owns is in player_equipment.h.
namespace DBHelper {

std::vector<Shared<DBEquipment>> GetListEquipment();
Shared<DBEquipment> GetEquipmentByNameCode(std::string_view nameCode);
std::vector<Shared<DBEquipment>> GetEquipmentBySpecial(int special);
bool IsSpecialEquipment(std::string_view nameCode);

std::vector<Shared<DBEquipmentUpgrade>> GetListEquipmentUpgrades();
// Never none: a level that the table lacks has a default cost.
Shared<DBEquipmentUpgrade> GetEquipmentUpgradeByLevel(int level);
// `count` materials of random gear types, counted by type name.
OrderedMap<std::string, int> GetRandomMaterialEquipment(int count);

std::vector<Shared<DBEquipmentStat>> GetListEquipmentStats();
Shared<DBEquipmentStat> GetEquipmentStatBy(std::string_view type, int level);
Shared<EquipmentStatData> GetEquipmentStatData(std::string_view type);
// The text of the main-stat formula, empty when there is none.
std::string GetEquipmentCalcStat(EquipmentType type, ItemRarity rarity);
// That formula's value, or none without a formula. Missing base values count as 0.
std::optional<float> CalcEquipmentMainStat(EquipmentType type, const Shared<StatValue>& baseValues, ItemRarity rarity,
                                           int level);

// An item that nobody owns, for display and trials. None when the catalogue lacks the name code.
Shared<EquipmentModel> GetFakeEquipment(std::string_view nameCode, int rarity, int level, const std::string& playerUid);
// The same item at another level, for previews.
Shared<EquipmentModel> GetPlayerEquipmentByLevel(const EquipmentModel& item, int level);

}  // namespace DBHelper
