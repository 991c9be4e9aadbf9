#pragma once

#include <string>

#include "engine/core/callback.h"
#include "foundation/singletons/singleton_object.h"
#include "platform/ad_service.h"

// Drives the ad-mediation service: picks the ad units, loads and shows each format, keeps the completion of the ad on
// screen and reports every paid impression. The service answers on its own thread; every answer is handed to the main
// thread before it touches the game.
class MyMaxSDKManager : public SingletonObject<MyMaxSDKManager> {
public:
    static MyMaxSDKManager& getInstance() { return SingletonObject::getInstance("MyMaxSDKManager"); }

    // Once.
    void InitMaxSDK();
    void LoadAds(bool force);
    void LoadInterstitial(bool force);
    void LoadRewardedAd(bool force);
    void RequestInterstitial();
    // Asks for one first when none is ready.
    bool IsLoadedInterstitial();
    bool IsReadyInterstitial();
    bool IsReadyVideo();
    // True when the ad is on screen; the completion then hears how it ended, once. While an ad of the format has not
    // ended, another show is refused.
    bool ShowInterstitial(const std::string& placement, Action<bool> completion);
    bool ShowRewardedVideo(const std::string& placement, Action<bool> completion);
    // Loads when none is ready. Always true.
    bool CheckReloadInterstitial(bool force);
    bool CheckReloadRewardedVideo(bool force);

    // The service's own debugging screen.
    void ShowMediationDebugger();

    bool ShowBanner();
    void HideBannerAll();
    void DestroyBanner();
    bool ReloadBanner();
    void UpdateBannerPosition(bool atBottom);
    bool CanShowBanner() const { return bannerLoaded; }

    static void OnAdRevenuePaidEvent(AdFormat format, const AdInfo& info);

    std::string AMAZON_INTER_SLOT_ID;
    std::string AMAZON_VIDEO_REWARDED_SLOT_ID;
    std::string amazonAppId;
    bool bannerAtBottom = true;
    std::string bannerAdUnitId;
    bool bannerLoaded = false;
    std::string adInterId;
    std::string adRewardId;
    bool isInit = false;
    bool _isAdsRewarded = false;
    bool IsFirstLoadInter = true;
    bool IsFirstLoadReward = true;
    bool m_IsLoadingRewardedVideo = false;
    bool m_IsLoadingInterstitial = false;
    Action<bool> m_OnVideoFinish;
    Action<bool> m_OnInterstitialFinish;

private:
    void RegisterHandlers();
    void Load(AdFormat format, bool force);
    void OnLoadAnswered(AdFormat format);
    void OnVideoHidden();
    void FinishVideo(bool rewarded);
    void FinishInterstitial(bool shown);
    void OnRevenuePaid(AdFormat format, const AdInfo& info);
};
