#pragma once

#include "debug/panel/layout_test.h"

class UiLabel;

// The debug panel's ads layout: whether a rewarded video and an interstitial are loaded, and buttons that play each
// with the test placement, show and hide the banner, open the mediation service's own debugging screen and put the
// ad-reward ladder back to its first rung. It hears the ad states only while it shows.
class UITestAds : public TestLayout {
public:
    inline static const std::string kReady = "Ready", kLoading = "Loading", kNotReady = "Not ready";

    void OnEnable() override;
    void OnDisable() override;

    void OnClickRewardedAd();
    // Shows a loaded interstitial; otherwise asks for one at once and says that none is ready.
    void OnClickInterstitialAd();
    void OnClickMaxSDK();
    void OnClickResetAdsRewardLevel();
    void ShowBanner();
    void HideBanner();
    void OnRewardedVideoStateChange();
    void OnInterstitialStateChange();

    Ref<UiLabel> m_LbRewardedAd_Status;
    Ref<UiLabel> m_LbInterstitialAd_Status;
};
