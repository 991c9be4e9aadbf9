#include "analytics/ads/remove_ads_offer.h"

namespace RemoveAdsOffer {

Task<bool> ShowBeforeInterstitial() {
    // TODO(shop): co_return co_await PopupPurchaseRemoveAd::ShowAsync("Interstitial");
    co_return false;
}

bool CanShowInterRewards() {
    // TODO(rewards): PopupInterRewards::CanShow, which offers rubies while "ruby_inter_reward" is above 0.
    return false;
}

void ShowInterRewards(const std::string& /*place*/, Action<bool> onFinish) {
    // TODO(rewards): PopupInterRewards::ShowReward(place, onFinish), which answers true when closed.
    CallIfSet(onFinish, true);
}

}  // namespace RemoveAdsOffer
