#pragma once

#include "data/config/config_values.h"
#include "data/config/daily_mode_plays.h"
#include "data/enums/mission_type.h"
#include "engine/time/date_time.h"

// The plays that the gold mine and the boss raid allow each day, and the day's refill. Each event has plays paid by
// nothing (the boss raid's first of the day is free and the rest cost rubies) and plays paid by an advert; the first
// look on a new date gives both back in full.

namespace GoldMineUtils {

inline constexpr char gold_mine_time[] = "gold_mine_time";

inline int GetGoldMineMaxStartCount() {
    return GetDailyGoldMinePlay() + GetDailyGoldMineAdPlay();
}
bool CanPlayGoldMine();
// Counted from the plays left today; rubies start none.
int GetGoldMineStartCountByType(DailyEventRunType type);
// Seconds to the next midnight on the game's clock.
double GetGoldMineTimeLeft();
// The day of the last refill; five days ago when there was none.
DateTime GetGoldMineTime();
void SetGoldMineTime();
// On a new date: stores it, gives the day's plays back and saves; true when it did.
bool CheckGoldMineTime();

}  // namespace GoldMineUtils

namespace BossRaidUtils {

inline constexpr char boss_raid_time[] = "boss_raid_time";

inline int GetBossRaidMaxStartCount() {
    return GetDailyBossRaidPlay() + GetDailyBossRaidAdPlay();
}
// The rubies that a play after the day's free one costs.
inline int GetBossRaidRubyRequire() {
    return DBHelper::GetConfigInt("boss_raid_ruby_require", 100);
}
// Whether the day's free play is still there: none of the day's plays has been taken.
bool IsFreePlay();
// The free play counts once it is taken; every other play of the allowance was paid with rubies.
int GetBossRaidStartCountByType(DailyEventRunType type);
double GetBossRaidTimeLeft();
DateTime GetBossRaidTime();
void SetBossRaidTime();
bool CheckBossRaidTime();

}  // namespace BossRaidUtils
