/*
 * Reads the player's stored talents to tell whether a perk is owned, and adds plays to the
 * counters of the three ad offers.
 */
#include "rules/talents/upgrade_utils.h"

#include "data/catalogue/talents/db_player_upgrade.h"
#include "data/catalogue/talents/talents.h"
#include "data/save/game_data.h"

namespace UpgradeUtils {

namespace {

bool Owns(std::string_view talent) {
    // A talent without a record and one still at level 0 both count as not owned.
    const auto owned = DBHelper::GetPlayerUpgrade(talent);
    return owned && owned->level > 0;
}

}  // namespace

bool HasStartPerk() {
    return Owns("StartPerk");
}

bool HasRerollPerk() {
    return Owns("RerollPerk");
}

void IncreasePlayModeCount(int count) {
    for (const char* offer : {"UpgradeEquipment", "UpgradeHero", "Talent"})
        DBHelper::GetAdUpgradeData(offer)->IncreasePlayCount(count);
    // One save after the loop stores all three counters together.
    DBHelper::SaveGameData(DBHelper::GetGameData());
}

}  // namespace UpgradeUtils
