/*
 * Reads talents from two tables that share upgrade_name: the player's rows tell the level reached,
 * and the catalogue rows hold the stat of each level. GetListUpgradeStat joins the two. The ad
 * offers are kept apart from both, in the game data.
 */
#include "data/catalogue/talents/talents.h"

#include "data/catalogue/catalogue_query.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "engine/time/wall_clock.h"
#include "foundation/text/language_utils.h"

using namespace Catalogue;

std::string DBPlayerUpgrade::GetDesc() const {
    return LanguageUtils::GetLocalizeString(upgrade_name + "_desc", upgrade_name, LanguageCategory::Talent);
}

namespace DBHelper {

std::vector<Shared<DBUpgrade>> GetListUpgrades() {
    return GetList<DBUpgrade>();
}

// The level 1 row stands for its talent, so a talent without one is not listed.
std::vector<Shared<DBUpgrade>> GetUniqueUpgrades() {
    return AllWith(&DBUpgrade::level, 1);
}

Shared<DBUpgrade> GetUpgradeAt(std::string_view upgradeName, int level) {
    return GetFirstWhere<DBUpgrade>(
        [&](const DBUpgrade& row) { return row.level == level && row.upgrade_name == upgradeName; });
}

Shared<DBUpgradePrice> GetUpgradePrice(int number) {
    return FirstWith(&DBUpgradePrice::number, number);
}

std::vector<Shared<DBPlayerUpgrade>> GetListPlayerUpgrades() {
    return GetList<DBPlayerUpgrade>();
}

Shared<DBPlayerUpgrade> GetPlayerUpgrade(std::string_view upgradeName) {
    return FirstWith(&DBPlayerUpgrade::upgrade_name, upgradeName);
}

// A talent at level 3 adds the level 3 stat alone, without those of levels 1 and 2. One whose row
// or stat is missing is left out.
std::vector<EquipmentStat> GetListUpgradeStat() {
    std::vector<EquipmentStat> stats;
    for (const auto& talent : GetListPlayerUpgrades())
        if (const auto row = GetUpgradeAt(talent->upgrade_name, talent->level))
            if (const auto stat = GetEquipmentStatFromDB(row->stat)) stats.push_back(*stat);
    return stats;
}

Shared<AdUpgradeData> GetAdUpgradeData(const std::string& name) {
    // A reference into the map, so that the record made below is stored there and the next call
    // finds it.
    Shared<AdUpgradeData>& record = GetGameData()->data->ad_upgrade_data[name];
    if (!record) {
        record = MakeShared<AdUpgradeData>();
        record->lastShowTime = WallClock::Now();
    }
    return record;
}

}  // namespace DBHelper
