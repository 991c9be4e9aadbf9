#pragma once

#include <string_view>

#include "data/catalogue/perks/db_perk.h"
#include "data/catalogue/perks/perk_model.h"

// The perk catalogue. Every call builds fresh models.
namespace DBHelper {

std::vector<Shared<DBPerk>> GetListDBPerks();
// Ignores case.
Shared<DBPerk> GetDBPerkByNameCode(std::string_view nameCode);
std::vector<Shared<DBPerkChance>> GetListPerkChances();
Shared<DBPerkChance> GetPerkChance(const std::string& perkName);

Shared<PerkModel> GetPerkModelFromDB(const DBPerk& row);
Shared<PerkModel> GetPerkModelByNameCode(std::string_view nameCode);
Shared<PerkModel> GetPerkModelByPerkNameType(PerkType perkType);
Shared<PerkModel> GetPerkModelByPerkNameType(EquipmentPerkSkill perkType);

std::vector<Shared<PerkModel>> GetListPerkModels();
// The pool of a player who has come this far.
std::vector<Shared<PerkModel>> GetListPerkModelsForActUnlock(int currentAct);
// The perks that this world brings.
std::vector<Shared<PerkModel>> GetListPerkModelsUnlockAtWorld(int worldId);
// Perks under trial, kept as JSON files in the package's "Config/Perk" instead of in the table.
std::vector<Shared<PerkModel>> GetAllConfigLocalPerks();
// One of those, or none.
Shared<PerkModel> GetConfigLocalPerk(std::string_view nameCode);

}  // namespace DBHelper
