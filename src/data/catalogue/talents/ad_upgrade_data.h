#pragma once

#include "engine/reflect/fields.h"
#include "engine/time/date_time.h"

// Offers one upgrade for an ad after a few paid ones, and withdraws the offer when the player plays on without taking
// it. Heroes, equipment and talents each have one in the progress record; whoever changes it saves. Made plain, it
// reads no clock; DBHelper::GetAdUpgradeData starts a missing one now.
struct AdUpgradeData {
    bool isShowingAdUpgrade = false;
    int cumulativeNormalUpgrade = 0;  // paid upgrades since the offer was last withdrawn
    int showCount = 0;                // offers today
    int playCount = 0;                // runs towards the withdrawal
    DateTime lastShowTime;

    GV_FIELDS(isShowingAdUpgrade, cumulativeNormalUpgrade, showCount, playCount, lastShowTime);

    int GetCumulativeNormalUpgrade() const { return cumulativeNormalUpgrade; }
    // Ignores a negative count.
    void SetCumulativeNormalUpgrade(int upgradeCount);
    void ResetCumulativeNormalUpgrade() { cumulativeNormalUpgrade = 0; }
    void IncreaseShowCount(int count) { showCount += count; }
    void IncreasePlayCount(int count);
    void CheckNewDay();
    void SetShowAdUpgrade(bool isShow);
    bool IsFreeAdUpgradeAvailable() const;
};
