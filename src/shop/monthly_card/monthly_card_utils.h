#pragma once

// What the player's running monthly cards add up to.
namespace MonthlyCardUtils {

int GetBonusMaxStamina();
float GetBonusPatrolEarning();
int GetBonusQuickPatrol();
// A factor, at least 1.
float GetBonusSGradeChance();

}  // namespace MonthlyCardUtils
