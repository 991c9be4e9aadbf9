#pragma once

// What the player's talents give outside the talent screen.
namespace UpgradeUtils {

// A perk offer at the start of every story and endless run.
bool HasStartPerk();
// One free perk reroll in each run.
bool HasRerollPerk();
// Runs played towards withdrawing the free-by-ad offers of heroes, equipment and talents; saved at once.
void IncreasePlayModeCount(int count);

}  // namespace UpgradeUtils
