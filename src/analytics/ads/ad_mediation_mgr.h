#pragma once

#include <string>

#include "engine/core/callback.h"

// The one switch over the ad-mediation service that the game calls. Nothing is fetched or shown while the device is
// low on memory; a show then answers false through its completion too.
namespace AdMediationMgr {

inline constexpr int IRS_MEDIATION = 1;
inline constexpr int MAX_LOVIN = 2;

inline int GetMediationType() {
    return MAX_LOVIN;
}

void InitAds();
bool ShowRewardedVideo(const std::string& placement, Action<bool> completion);
bool ShowInterstitial(const std::string& placement, Action<bool> completion);
bool IsRewardedVideoReady();
bool CheckReloadRewardVideo(bool force);
bool CheckReloadInterstitial(bool force);
bool ShowBanner();
void HideBanner();

}  // namespace AdMediationMgr
