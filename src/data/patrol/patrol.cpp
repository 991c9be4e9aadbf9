/*
 * Runs the idle patrol on the one record that the player's progress holds. The reward level is not
 * stored: it is the whole hours between the record's start time and now, so claiming resets the
 * start and a time bonus moves it back. GetPatrolData makes the record on first use, and most
 * other functions go through it. Quick patrols are counted apart, by allowances that
 * ResetQuickPatrol refills.
 */
#include "data/patrol/patrol.h"

#include <algorithm>

#include "data/calendar/game_day.h"
#include "data/config/config_values.h"
#include "data/offers/monthly_card_utils.h"
#include "data/save/progress.h"
#include "engine/core/math.h"
#include "foundation/time/my_time_manager.h"
#include "progression/patrol/patrol_utils.h"

namespace DBHelper {
namespace {

// Set once, before main, by the analytics.
constinit AdsRewardsCheck gAdsRewardsCheck = nullptr;

// Without the server's time, moving the device's clock would pay.
bool IsPatrolRunning() {
    return PatrolUtils::IsUnlockPatrol() && MyTimeManager::GetTimeNow().synced;
}

}  // namespace

// The pointer is null from constant initialisation, so a check registered during static
// initialisation is not overwritten afterwards. Until then AdsMayReward answers false.
void SetAdsRewardsCheck(AdsRewardsCheck check) {
    gAdsRewardsCheck = check;
}

bool AdsMayReward() {
    return gAdsRewardsCheck && gAdsRewardsCheck();
}

int GetMaxPatrolLevel() {
    return GetConfigInt("max_patrol_level", 24);
}

int GetPatrolMaxTimeMax() {
    return TruncateToInt(TimeSpan::FromHours(GetMaxPatrolLevel()).TotalSeconds());
}

// Held to the patrol's own cap, so a quick patrol never pays a higher level than a full one.
int GetQuickPatrolLevel() {
    return std::min(GetConfigInt("quick_patrol_level", 5), GetMaxPatrolLevel());
}

int GetQuickPatrolLevelUnlock() {
    return GetConfigInt("quick_patrol_unlock_chapter", 4);
}

// Every type but Ad gets the stamina allowance, and the card bonus is added to either.
int GetMaxQuickPatrol(QuickPatrolType type) {
    const int allowance = type == QuickPatrolType::Ad ? GetConfigInt("max_quick_patrol_ad", 1)
                                                      : GetConfigInt("max_quick_patrol_stamina", 3);
    return allowance + MonthlyCardUtils::GetBonusQuickPatrol();
}

// Rows hold totals, so the hourly gain is the step between the first two: 100 and 180 give 80. A
// single row gives its own gold.
int GetGoldPatrolHourly() {
    const std::vector<PatrolConfigData> levels = PatrolUtils::GetPatrolConfig().list_config;
    if (levels.size() < 2) return levels.empty() ? 0 : levels[0].patrol_gold;
    return levels[1].patrol_gold - levels[0].patrol_gold;
}

Shared<PatrolData> GetPatrolData() {
    // A reference, so that a new record lands in the progress itself and later calls find it.
    Shared<PatrolData>& patrol = Progress().patrol_data;
    if (!patrol) patrol = PatrolData::Start();
    return patrol;
}

int GetPatrolLevel() {
    if (!IsPatrolRunning()) return 0;
    const Shared<DBGameData> gameData = GetGameData();
    const Shared<PatrolData> patrol = GetPatrolData();
    if (gameData->data->first_Patrol < 1) {
        gameData->data->first_Patrol = 1;
        // Moving the start back an hour makes the first look give level 1. The flag set above
        // keeps this from happening twice.
        patrol->SetReceiveTime(patrol->last_receive.AddHours(-1));
    }
    SaveGameData(gameData);
    // Part hours are dropped and the cap comes last: 5.7 hours give 5, and 30 hours give 24 under
    // the default cap.
    return std::min(TruncateToInt((MyTimeManager::Now() - patrol->last_receive).TotalHours()), GetMaxPatrolLevel());
}

float GetPatrolBonusRate() {
    return IsPatrolRunning() ? GetPatrolData()->bonus_patrol_rate : 0;
}

DateTime GetPatrolTime() {
    return GetPatrolData()->last_receive;
}

double GetPatrolSpan() {
    return (MyTimeManager::Now() - GetPatrolTime()).TotalSeconds();
}

int GetQuickPatrolTimeLeft(QuickPatrolType type) {
    if (type != QuickPatrolType::Ad) return GetPatrolData()->quick_patrol_time_left_stamina;
    // The stored count stays untouched while adverts may not reward; it only reads as 0.
    return AdsMayReward() ? GetPatrolData()->quick_patrol_time_left_ad : 0;
}

bool CanGetQuickPatrol() {
    return GetQuickPatrolTimeLeft(QuickPatrolType::Ad) > 0 || GetQuickPatrolTimeLeft(QuickPatrolType::Stamina) > 0;
}

bool IsNewPatrolDay() {
    // Read directly, since GetPatrolData would make a record; with none there is no new day to
    // report.
    const Shared<PatrolData> patrol = Progress().patrol_data;
    return patrol && patrol->time_reset_quick_patrol.Date() != GameDay::Today();
}

void ResetQuickPatrol() {
    GetPatrolData()->ResetQuickPatrol();
    SaveProgress();
}

void ResetPatrolProperty() {
    GetPatrolData()->ResetPatrol();
    SaveProgress();
}

void AddPatrolTime_Minutes(double minutes) {
    // An earlier start means a longer patrol: 30 minutes added move the start 30 minutes back.
    GetPatrolData()->SetReceiveTime(GetPatrolTime().AddMinutes(-minutes));
    SaveProgress();
}

}  // namespace DBHelper
