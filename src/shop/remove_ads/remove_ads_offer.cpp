#include "analytics/ads/remove_ads_offer.h"

#include "engine/async/waits.h"
#include "foundation/loading/screen_loading.h"
#include "shop/remove_ads/popup_inter_rewards.h"
#include "shop/remove_ads/popup_purchase_remove_ad.h"

namespace RemoveAdsOffer {

Task<bool> ShowBeforeInterstitial() {
    co_return co_await PopupPurchaseRemoveAd::ShowAsync("Interstitial");
}

bool CanShowInterRewards() {
    return PopupInterRewards::CanShow();
}

Task<> ShowInterRewards(std::string place, Action<bool> onFinish) {
    // Over the loading screen the thanks would stand over a scene on its way in or out: they wait for the next one.
    co_await WaitUntil{[] { return !ScreenLoading::IsUp(); }};
    PopupInterRewards::getInstance().ShowReward(place, std::move(onFinish));
}

}  // namespace RemoveAdsOffer
