#pragma once

#include "data/patrol/patrol_data.h"
#include "engine/core/shared.h"

// The idle patrol: each whole hour since the last claim is one level of reward, up to a cap. A quick patrol pays a
// fixed level at once, a few times a day.
namespace DBHelper {

// Whether adverts may reward now, which the analytics register before main, so that the patrol and the season's offers
// sit below them.
using AdsRewardsCheck = bool (*)();
void SetAdsRewardsCheck(AdsRewardsCheck check);
bool AdsMayReward();

int GetMaxPatrolLevel();
// In seconds.
int GetPatrolMaxTimeMax();
int GetQuickPatrolLevel();
int GetQuickPatrolLevelUnlock();
// The day's allowance, monthly cards included.
int GetMaxQuickPatrol(QuickPatrolType type);
// The gold that one more hour adds, and the unit in which gold packs are priced.
int GetGoldPatrolHourly();

// The player's record, made if the save has none.
Shared<PatrolData> GetPatrolData();

// These are 0 while patrol is locked, or the clock has not been checked against the server's. The very first look
// finds one hour waiting.
int GetPatrolLevel();
float GetPatrolBonusRate();
inline bool CanGetPatrol() {
    return GetPatrolLevel() > 0;
}

// When the running patrol set out, and the seconds since.
DateTime GetPatrolTime();
double GetPatrolSpan();

int GetQuickPatrolTimeLeft(QuickPatrolType type);
bool CanGetQuickPatrol();
// Whether the allowances were last refilled on another date.
bool IsNewPatrolDay();

// These save the game.
void ResetQuickPatrol();
void ResetPatrolProperty();
void AddPatrolTime_Minutes(double minutes);
inline void AddPatrolTime_Hours(double hours) {
    AddPatrolTime_Minutes(hours * 60);
}

}  // namespace DBHelper
