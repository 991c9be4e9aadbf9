#include "analytics/ads/ad_mediation_mgr.h"

#include "analytics/ads/ad_placeholder_card.h"
#include "analytics/ads/ad_utils_object.h"
#include "analytics/ads/my_max_sdk_manager.h"
#include "foundation/device/application_manager.h"
#include "foundation/loading/passage_ads.h"
#include "foundation/util/simple_log.h"

namespace AdMediationMgr {
namespace {

MyMaxSDKManager& Manager() {
    return MyMaxSDKManager::getInstance();
}

// The passages between scenes ask for what is missing, never forcing a reload.
void ReloadMissing() {
    CheckReloadInterstitial(false);
    CheckReloadRewardVideo(false);
}

[[maybe_unused]] const bool kPassageAds = (PassageAds::Register(&ReloadMissing), true);

}  // namespace

void InitAds() {
    SimpleLog::Log("Init ads");
    AdPlaceholderCard::PresentServiceAds();
    AdUtils::getInstance();
    Manager().InitMaxSDK();
}

bool ShowRewardedVideo(const std::string& placement, Action<bool> completion) {
    SimpleLog::Log(fmt::format("Show rewarded video at {}", placement));
    if (ApplicationManager::CheckIsLowMem()) {
        CallIfSet(completion, false);
        return false;
    }
    return Manager().ShowRewardedVideo(placement, std::move(completion));
}

bool ShowInterstitial(const std::string& placement, Action<bool> completion) {
    if (ApplicationManager::CheckIsLowMem()) {
        CallIfSet(completion, false);
        return false;
    }
    return Manager().ShowInterstitial(placement, std::move(completion));
}

bool IsRewardedVideoReady() {
    return Manager().IsReadyVideo();
}

bool CheckReloadRewardVideo(bool force) {
    return !ApplicationManager::CheckIsLowMem() && Manager().CheckReloadRewardedVideo(force);
}

bool CheckReloadInterstitial(bool force) {
    return !ApplicationManager::CheckIsLowMem() && Manager().CheckReloadInterstitial(force);
}

bool ShowBanner() {
    return Manager().ShowBanner();
}

void HideBanner() {
    Manager().HideBannerAll();
}

}  // namespace AdMediationMgr
