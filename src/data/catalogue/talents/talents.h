#pragma once

#include <string_view>
#include <vector>

#include "data/catalogue/equipment/equipment_stat.h"
#include "data/catalogue/talents/ad_upgrade_data.h"
#include "data/catalogue/talents/db_player_upgrade.h"
#include "data/catalogue/talents/db_upgrade.h"

// Talents are upgrades of the account: every hero gets them.
namespace DBHelper {

std::vector<Shared<DBUpgrade>> GetListUpgrades();
// The first level of each talent.
std::vector<Shared<DBUpgrade>> GetUniqueUpgrades();
Shared<DBUpgrade> GetUpgradeAt(std::string_view upgradeName, int level);
Shared<DBUpgradePrice> GetUpgradePrice(int number);

std::vector<Shared<DBPlayerUpgrade>> GetListPlayerUpgrades();
Shared<DBPlayerUpgrade> GetPlayerUpgrade(std::string_view upgradeName);
// The stat of each of the player's talents at its current level.
std::vector<EquipmentStat> GetListUpgradeStat();

// By GameFeature name: "UpgradeHero", "UpgradeEquipment" or "Talent". A missing record is added, unsaved.
Shared<AdUpgradeData> GetAdUpgradeData(const std::string& name);

}  // namespace DBHelper
