#pragma once

#include "data/config/config_values.h"
#include "data/enums/mission_type.h"

// The plays that the gold mine and the boss raid allow each day.
// TODO(run): the daily refills, and the badges.

namespace GoldMineUtils {

inline int GetDailyGoldMinePlay() {
    return DBHelper::GetConfigInt("gold_mine_daily_play", 2);
}
inline int GetDailyGoldMineAdPlay() {
    return DBHelper::GetConfigInt("gold_mine_daily_ad_play", 3);
}
inline int GetGoldMineMaxStartCount() {
    return GetDailyGoldMinePlay() + GetDailyGoldMineAdPlay();
}
// Counted from the plays left today; rubies start none.
int GetGoldMineStartCountByType(DailyEventRunType type);

}  // namespace GoldMineUtils

namespace BossRaidUtils {

inline int GetDailyBossRaidPlay() {
    return DBHelper::GetConfigInt("boss_raid_daily_play", 3);
}
inline int GetDailyBossRaidAdPlay() {
    return DBHelper::GetConfigInt("boss_raid_daily_ad_play", 3);
}
inline int GetBossRaidMaxStartCount() {
    return GetDailyBossRaidPlay() + GetDailyBossRaidAdPlay();
}
int GetBossRaidStartCountByType(DailyEventRunType type);

}  // namespace BossRaidUtils
