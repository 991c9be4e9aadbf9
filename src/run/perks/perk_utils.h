#pragma once

#include "rules/field/state/run_progress.h"

namespace PerkUtils {

// Up to takeCount different candidates, drawn one after another by their chance rows' weights in the world. A
// candidate of weight 0 is never drawn, and a round that draws nothing still counts.
PerkList RandomPerkByChance(const PerkList& candidates, int worldId, int takeCount);

}  // namespace PerkUtils
