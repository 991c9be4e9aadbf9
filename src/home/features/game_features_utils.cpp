#include "home/features/game_features_utils.h"

#include "data/save/progress.h"

namespace GameFeaturesUtils {

bool IsUnlockedFeature(GameFeature feature) {
    // TODO(home): apply each feature's unlock rule; only the stored flag is read here.
    const auto gameData = DBHelper::GetGameData();
    return gameData && gameData->data->IsUnlockedFeature(feature);
}

}  // namespace GameFeaturesUtils
