/*
 * Switches an upgrade offer on and off and keeps its counters in step. Showing it counts towards
 * the day's limit. Withdrawing it zeroes the paid upgrades, so the next offer has to be earned
 * again.
 */
#include "data/catalogue/talents/ad_upgrade_data.h"

#include "data/config/config_values.h"
#include "foundation/time/my_time_manager.h"

namespace {

int RunsBeforeWithdrawal() {
    return DBHelper::GetConfigInt("free_ad_disappear_after_play", 2);
}

}  // namespace

void AdUpgradeData::SetCumulativeNormalUpgrade(int upgradeCount) {
    if (upgradeCount >= 0) cumulativeNormalUpgrade = upgradeCount;
}

void AdUpgradeData::IncreasePlayCount(int count) {
    playCount += count;
    // With the default of 2, runs one and two keep the offer and the third withdraws it.
    if (playCount <= RunsBeforeWithdrawal()) return;
    SetShowAdUpgrade(false);
    playCount = 0;
}

void AdUpgradeData::CheckNewDay() {
    if (lastShowTime.Date() == MyTimeManager::Now().Date()) return;
    showCount = 0;
    playCount = 0;
}

void AdUpgradeData::SetShowAdUpgrade(bool isShow) {
    // Has to come before lastShowTime is overwritten below, or the new day would go unnoticed.
    CheckNewDay();
    if (isShowingAdUpgrade == isShow) return;
    isShowingAdUpgrade = isShow;
    if (isShow) {
        lastShowTime = MyTimeManager::Now();
        IncreaseShowCount(1);
    } else {
        ResetCumulativeNormalUpgrade();
    }
}

bool AdUpgradeData::IsFreeAdUpgradeAvailable() const {
    return cumulativeNormalUpgrade >= DBHelper::GetConfigInt("cumulative_upgrade_for_free_upgrade", 3) &&
           showCount <= DBHelper::GetConfigInt("free_ad_upgrade_limit_per_day", 5) &&
           playCount <= RunsBeforeWithdrawal();
}
