#pragma once

#include <vector>

#include "data/patrol/patrol_config.h"

// The patrol's rules.
namespace PatrolUtils {

// The first time that this finds the feature open, the patrol sets out: time before the unlock pays nothing.
bool IsUnlockPatrol();
// Refills the quick patrols on a new day.
void CheckPatrol();

// Built anew from the configuration, for the player's best world.
PatrolConfig GetPatrolConfig();

// The pay of each level, from level 1, before the world's formulas.
std::vector<int> GetListPatrolGold();
std::vector<int> GetListPatrolExp();
std::vector<int> GetListPatrolMaterial();
std::vector<int> GetListPatrolHeroMaterial();
std::vector<int> GetListPatrolEquipment();

}  // namespace PatrolUtils
