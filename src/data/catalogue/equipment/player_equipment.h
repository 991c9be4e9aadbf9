#pragma once

#include <vector>

#include "data/catalogue/equipment/db_equipment.h"
#include "data/catalogue/equipment/db_player_equipment.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/equipment/equipment_model.h"
#include "engine/async/task.h"

// The player's items and loadout. Every call builds fresh models. An item that the catalogue lacks has none, so a list
// may hold empty entries.
namespace DBHelper {

// A player without a loadout gets a new, empty one at each call, until somebody stores it.
Shared<DBPlayerEquipment> GetPlayerEquipment();
// Always six entries, in the order of kGearSlots.
std::vector<Shared<EquipmentModel>> GetListEquippedItems();
bool CheckPlayerEquipping(std::string_view uid);

Shared<DBPlayerEquipmentItem> GetDBPlayerEquipmentFromDB(std::string_view uid);
Shared<DBPlayerEquipmentItem> GetPlayerEquipmentByNameCode(std::string_view nameCode);
int GetHighestLevelEquipment();

// These give normalised models, and know merge materials.
Shared<EquipmentModel> GetPlayerEquipmentFromDB(const DBPlayerEquipmentItem& item, const Shared<DBEquipment>& row,
                                                bool getPerkStat);
Shared<EquipmentModel> GetPlayerEquipmentFromDB(const Shared<DBPlayerEquipmentItem>& item,
                                                const std::vector<Shared<DBEquipment>>& catalogue,
                                                bool getPerkStat = true);
Shared<EquipmentModel> GetPlayerEquipmentFromDB(const Shared<DBPlayerEquipmentItem>& item, bool getPerkStat);
std::vector<Shared<EquipmentModel>> GetListPlayerEquipmentItems();
// A template only so that a quoted name code does not turn into `true`.
template <std::same_as<bool> Flag>
std::vector<Shared<EquipmentModel>> GetListPlayerEquipmentItems(Flag getPerkStat);

// These give the item as stored, and need its catalogue row.
Shared<EquipmentModel> GetPlayerEquipmentFromDB(const Shared<DBPlayerEquipmentItem>& item);
Shared<EquipmentModel> GetPlayerEquipmentItemByUid(std::string_view uid);
std::vector<Shared<EquipmentModel>> GetListPlayerEquipmentItems(std::string_view nameCode);
std::vector<Shared<EquipmentModel>> GetListPlayerEquipmentItems(std::string_view nameCode, ItemRarity rarity);

// Unknown uids are skipped.
void DeletePlayerEquipmentId(const std::string& uid);
void DeletePlayerEquipmentIds(const std::vector<std::string>& uids);
Task<> DeletePlayerEquipmentIdsAsync(std::vector<std::string> uids);

}  // namespace DBHelper
