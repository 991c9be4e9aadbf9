#include "analytics/ads/remove_ads_offer.h"

#include "rewards/free/popup_inter_rewards.h"

namespace RemoveAdsOffer {

Task<bool> ShowBeforeInterstitial() {
    // TODO(shop): co_return co_await PopupPurchaseRemoveAd::ShowAsync("Interstitial");
    co_return false;
}

bool CanShowInterRewards() {
    return PopupInterRewards::CanShow();
}

void ShowInterRewards(const std::string& place, Action<bool> onFinish) {
    PopupInterRewards::getInstance().ShowReward(place, std::move(onFinish));
}

}  // namespace RemoveAdsOffer
