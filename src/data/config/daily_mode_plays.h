#pragma once

#include "data/config/config_values.h"

// The plays that the gold mine and the boss raid allow each day, from the configuration: the save's daily refill reads
// them too, so they sit below the modes (run/modes/daily_modes/daily_mode_utils.h).

namespace GoldMineUtils {

inline int GetDailyGoldMinePlay() {
    return DBHelper::GetConfigInt("gold_mine_daily_play", 2);
}
inline int GetDailyGoldMineAdPlay() {
    return DBHelper::GetConfigInt("gold_mine_daily_ad_play", 3);
}

}  // namespace GoldMineUtils

namespace BossRaidUtils {

inline int GetDailyBossRaidPlay() {
    return DBHelper::GetConfigInt("boss_raid_daily_play", 3);
}
inline int GetDailyBossRaidAdPlay() {
    return DBHelper::GetConfigInt("boss_raid_daily_ad_play", 3);
}

}  // namespace BossRaidUtils
