#pragma once

#include <string>

#include "engine/core/callback.h"
#include "foundation/events/event_params.h"

// Rewarded and interstitial ads, as the game asks for them.
namespace TKAdUtils {

// Whether the player has bought the removal of ads.
bool CheckRemoveAds();
// Calls back with true once the player has watched the ad at `placement` to its end. A player without ads is
// rewarded at once.
void ShowRewardedVideo(const std::string& placement, Action<bool> onFinish, const EventParams& extra = {});

}  // namespace TKAdUtils
