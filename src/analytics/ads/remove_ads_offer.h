#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/callback.h"

// What the interstitial flow asks of the shop and the rewards: the one-time remove-ads offer in front of the first
// interstitial, and the reward popup that may follow one. Declared here, below them, and answered by the shop
// (shop/remove_ads/remove_ads_offer.cpp).
namespace RemoveAdsOffer {

// True when the player bought remove-ads in the offer.
Task<bool> ShowBeforeInterstitial();
bool CanShowInterRewards();
// Calls `onFinish` with true once the player closes the popup, which waits for the loading screen to go.
Task<> ShowInterRewards(std::string place, Action<bool> onFinish);

}  // namespace RemoveAdsOffer
