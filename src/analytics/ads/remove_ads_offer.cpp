/*
 * Passes the interstitial flow's requests on to the remove-ads popup and the interstitial reward
 * popup, so that the flow itself needs to include neither of them.
 */
#include "analytics/ads/remove_ads_offer.h"

#include "rewards/free/popup_inter_rewards.h"
#include "shop/remove_ads/popup_purchase_remove_ad.h"

namespace RemoveAdsOffer {

Task<bool> ShowBeforeInterstitial() {
    co_return co_await PopupPurchaseRemoveAd::ShowAsync("Interstitial");
}

bool CanShowInterRewards() {
    return PopupInterRewards::CanShow();
}

void ShowInterRewards(const std::string& place, Action<bool> onFinish) {
    PopupInterRewards::getInstance().ShowReward(place, std::move(onFinish));
}

}  // namespace RemoveAdsOffer
