#pragma once

#include <vector>

#include "data/catalogue/alchemy/alchemy_stone_model.h"
#include "data/catalogue/alchemy/db_alchemy_stone.h"
#include "data/catalogue/alchemy/db_player_alchemy_stone_item.h"
#include "engine/async/task.h"

// The stone catalogue and the player's stones. Every call builds fresh models. A stone that the catalogue lacks has
// none, and is left out of the lists of owned stones.
namespace DBHelper {

std::vector<Shared<DBAlchemyStone>> GetListAlchemyStones();
Shared<DBAlchemyStone> GetAlchemyStoneByNameCode(std::string_view nameCode);

Shared<DBPlayerAlchemyStoneItem> GetDBPlayerAlchemyFromDB(std::string_view uid);
Shared<DBPlayerAlchemyStoneItem> GetPlayerAlchemyByNameCode(std::string_view nameCode);
Shared<AlchemyStoneModel> GetPlayerAlchemyStoneFromDB(const Shared<DBPlayerAlchemyStoneItem>& item);
Shared<AlchemyStoneModel> GetPlayerAlchemyItemByUid(std::string_view uid);

std::vector<Shared<AlchemyStoneModel>> GetListPlayerAlchemyItems();
std::vector<Shared<AlchemyStoneModel>> GetListPlayerAlchemyItems(std::string_view nameCode);
std::vector<Shared<AlchemyStoneModel>> GetListPlayerAlchemyItems(std::string_view nameCode, ItemRarity rarity);
// All the owned stones of a catalogue type that share its highest rarity.
std::vector<Shared<AlchemyStoneModel>> GetHighestRarityPlayerAlchemyStones(int type);

// Always six entries, in the order of kAlchemySlots.
std::vector<Shared<AlchemyStoneModel>> GetListEquippedAlchemyStones();
std::vector<Shared<AlchemyStoneModel>> GetListEquippedAlchemyStonesWithoutNull();
std::vector<std::string> GetListEquippedAlchemyStonesNamecodeWithoutNull();
// The EquipmentSlot number of the first slot that holds this kind of stone, or -1.
int CheckAlchemyNamecodeEquipped(std::string_view nameCode);

// Unknown uids are skipped.
void DeletePlayerAlchemyIds(const std::vector<std::string>& uids);
Task<> DeletePlayerAlchemyIdsAsync(std::vector<std::string> uids);

}  // namespace DBHelper
