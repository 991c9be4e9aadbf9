#pragma once

#include <string>

#include "engine/core/callback.h"

// The season's double-token offer, sold in the shared double-offer popup: once bought, the season's battle pays twice
// its tokens until the season ends.
namespace SeasonX2TokenOffer {

inline constexpr char kShopItem[] = "X2SeasonEventToken";

// On opening the Battle tab: the offer comes up after every so many battles ("step_show_x2_season_event_token", -1
// after every battle, 0 never), until it is owned. True while it is not owned.
bool CheckShouldShow(Action<bool> onBuySuccess);
// `location` tells the analytics where it was opened from.
void Show(const std::string& location, Action<bool> onBuySuccess);

}  // namespace SeasonX2TokenOffer
