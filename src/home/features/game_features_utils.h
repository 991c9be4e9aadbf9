#pragma once

#include "data/enums/game_feature.h"

// Decides which features are open to the player.
namespace GameFeaturesUtils {

bool IsUnlockedFeature(GameFeature feature);

}  // namespace GameFeaturesUtils
