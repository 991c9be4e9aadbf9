#pragma once

#include "engine/core/shared.h"

struct TreasureResult;

// The filler of the treasure's reel, opened by the run's treasure rules.
namespace DBHelper {

// Any treasure, whatever its weight. None when there are no treasures.
Shared<TreasureResult> GetRandomTreasure(int worldId);

}  // namespace DBHelper
