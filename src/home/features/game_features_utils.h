#pragma once

#include <vector>

#include "data/enums/game_feature.h"
#include "data/features/game_features_facts.h"
#include "data/rewards/reward_type.h"
#include "data/shop/shop_item.h"
#include "home/scene/scene_home.h"

// The one place that decides which features are open to the player. Each feature has a rule over the player's level,
// best world and runs; most are opened for good only once their unlock has been presented, which stores a flag in the
// save. Screens ask IsUnlockedFeature before they show, open or badge a feature.
namespace GameFeaturesUtils {

// The rule itself, read afresh from the save.
bool CanUnlockFeature(GameFeature feature);
// The gate: the stored flag for most features, the live rule for a few; the layers below home ask it through
// FeatureGate.
bool IsUnlockedFeature(GameFeature feature);
// Stores the flag, saves and logs the unlock.
void SetUnlockFeature(GameFeature feature);
// Features whose rule holds and whose flag is not stored, in the order they are presented.
std::vector<GameFeature> GetListNewFeatureUnlock();
// Whether the feature's button sits on the Battle tab.
bool IsFeatureOnMainScreen(GameFeature gameFeature);
// Takes the home scene to the feature; nothing without a home scene, but for stamina.
void GoToFeature(GameFeature feature);
// The features that give this kind of reward.
std::vector<GameFeature> FindFeatureToGetReward(RewardType rewardType);
// Whether a lesson's step points at the bottom-bar button of the tab already shown.
bool IsOnSameTabTutorial(std::string_view tab_button, SceneHome::HomeSubScreen homeSubScreen);

}  // namespace GameFeaturesUtils
