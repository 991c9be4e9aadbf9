#pragma once

#include "engine/reflect/fields.h"
#include "engine/time/wall_clock.h"

// Offers one upgrade for an ad after a few paid ones, and withdraws the offer when the player plays on without taking
// it. Heroes, equipment and talents each have one in the progress record; whoever changes it saves.
struct AdUpgradeData {
    bool isShowingAdUpgrade = false;
    int cumulativeNormalUpgrade = 0;  // paid upgrades since the offer was last withdrawn
    int showCount = 0;                // offers today
    int playCount = 0;                // runs towards the withdrawal
    DateTime lastShowTime = WallClock::Now();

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
