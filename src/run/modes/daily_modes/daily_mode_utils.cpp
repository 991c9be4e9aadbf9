/*
 * Works out how many of today's gold mine or boss raid plays have been used, by taking the plays
 * left in the saved progress from the daily allowance.
 */
#include "run/modes/daily_modes/daily_mode_utils.h"

#include <algorithm>

#include "data/save/progress.h"

namespace {

int StartedToday(DailyEventRunType type, int freeDaily, int freeLeft, int adDaily, int adLeft) {
    switch (type) {
        case DailyEventRunType::Free:
            // With an allowance of 3 and 1 left, 2 have been started. If more are left than the
            // allowance, as after it is lowered in the config, the result is 0 and not negative.
            return std::max(0, freeDaily - freeLeft);
        case DailyEventRunType::Ad:
            return std::max(0, adDaily - adLeft);
        case DailyEventRunType::Ruby:
            return 0;
    }
    return 0;
}

}  // namespace

namespace GoldMineUtils {

int GetGoldMineStartCountByType(DailyEventRunType type) {
    const auto gameData = DBHelper::GetGameData();
    // Without loaded game data, no play counts as started.
    if (!gameData) return 0;
    const DBUserProperty& progress = *gameData->data;
    return StartedToday(type, GetDailyGoldMinePlay(), progress.gold_mine_play_time, GetDailyGoldMineAdPlay(),
                        progress.gold_mine_play_ad_time);
}

}  // namespace GoldMineUtils

namespace BossRaidUtils {

int GetBossRaidStartCountByType(DailyEventRunType type) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData) return 0;
    const DBUserProperty& progress = *gameData->data;
    return StartedToday(type, GetDailyBossRaidPlay(), progress.boss_raid_play_time, GetDailyBossRaidAdPlay(),
                        progress.boss_raid_ad_play_time);
}

}  // namespace BossRaidUtils
