/*
 * Runs an advert from load to answer. Init picks the units, registers the handlers, creates the
 * banner and starts the service, whose start answer triggers the first loads. A load's answer
 * clears the loading flag of its format. A show stores the caller's completion, and the hidden or
 * failed handler takes it out and calls it, so a stored completion also marks an advert of that
 * format as still open. The handlers reach the shared flags through OnMain, which is why these
 * carry no lock.
 */
#include "analytics/ads/my_max_sdk_manager.h"

#include "analytics/ads/ad_mediation_mgr.h"
#include "analytics/ads/ad_units.h"
#include "analytics/ads/tk_ad_utils.h"
#include "analytics/attribution/my_adjust.h"
#include "analytics/log/ad_log.h"
#include "data/config/build_configs.h"
#include "data/config/game_config_manager.h"
#include "data/save/db_game_data.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "engine/scene/message_bus.h"
#include "foundation/device/application_manager.h"
#include "foundation/events/notification_key.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/simple_log.h"
#include "platform/main_thread_dispatcher.h"

namespace {

AdService& Service() {
    return Services::Get<AdService>();
}

// Whatever is not an interstitial maps to the rewarded event; the callers pass just those two
// formats, and banners post no state change.
const char* StateChangeOf(AdFormat format) {
    return format == AdFormat::Interstitial ? NotificationKey::OnInterstitialStateChange
                                            : NotificationKey::OnRewardedVideoStateChange;
}

// Seconds between an advert's closing and the answer to its caller; paid impressions are held back
// by the same wait.
float RewardedWait() {
    return MyFirebase::GetRemoteConfigFloat("irs_rv_wait", 0.3f);
}

// The service's handler for `handler`: it carries the service's arguments over to the main thread, where the handler
// runs for as long as the manager lives.
template <class... Args>
auto OnMain(MyMaxSDKManager* self, std::type_identity_t<std::function<void(Args...)>> handler) {
    // Looked up while the handler is being made, so that the service's thread has nothing to do
    // but post through the pointer.
    MainThreadDispatcher* dispatcher = &Services::Get<MainThreadDispatcher>();
    return [dispatcher, bound = Bind(self, std::move(handler))](const Args&... args) {
        // The arguments are captured by value: the posted call runs after the service's own
        // callback has returned, when its references may be gone.
        dispatcher->Post([bound, args...]() mutable { bound(args...); });
    };
}

// Pointers to members let one routine add to the right three totals for whichever format was paid.
struct RevenueFields {
    float DBUserProperty::* all;
    float DBUserProperty::* days1To3;
    float DBUserProperty::* days4To7;
    const char* event;
};

RevenueFields RevenueFieldsOf(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return {&DBUserProperty::rev_ad_banner_all, &DBUserProperty::rev_ad_banner_D3,
                    &DBUserProperty::rev_ad_banner_D7, "MAX_BannerAdRevenuePaid"};
        case AdFormat::Interstitial:
            return {&DBUserProperty::rev_ad_inter_all, &DBUserProperty::rev_ad_inter_D3,
                    &DBUserProperty::rev_ad_inter_D7, "MAX_InterstitialAdRevenuePaid"};
        // Rewarded leaves the switch for the return below it, which also gives the function a
        // result on every path.
        case AdFormat::Rewarded:
            break;
    }
    return {&DBUserProperty::rev_ad_video_all, &DBUserProperty::rev_ad_video_D3, &DBUserProperty::rev_ad_video_D7,
            "MAX_RewardedAdRevenuePaid"};
}

}  // namespace

void MyMaxSDKManager::InitMaxSDK() {
    if (isInit) return;
    // Set before the work below, because Load refuses to run while it is false.
    isInit = true;
    // Without build settings the partner's slot ids stay empty, but the ad units are still picked
    // and the service still starts.
    if (const Shared<BuildConfigs> build = BuildConfigs::NullableInstance()) {
        amazonAppId = build->AmazonAppIdAndroid;
        AMAZON_INTER_SLOT_ID = build->AmazonInterSlotIDAndroid;
        AMAZON_VIDEO_REWARDED_SLOT_ID = build->AmazonRewardSlotIDAndroid;
    }
    const bool lowDevice = ApplicationManager::CheckIsLowDevice();
    adInterId = AdUnits::Pick(AdFormat::Interstitial, lowDevice);
    adRewardId = AdUnits::Pick(AdFormat::Rewarded, lowDevice);
    bannerAdUnitId = AdUnits::Pick(AdFormat::Banner, lowDevice);
    // The handlers go in before the banner is created and the service started, so that no early
    // answer finds nobody listening.
    RegisterHandlers();
    Service().CreateBanner(bannerAdUnitId, bannerAtBottom);
    SimpleLog::Log(fmt::format("Ad units: inter {} reward {} banner {}", adInterId, adRewardId, bannerAdUnitId));
    // The first loads wait for the service's start answer; they are forced, which clears any
    // loading flag left set.
    Service().Initialize(OnMain<>(this, [this] { LoadAds(true); }));
}

void MyMaxSDKManager::RegisterHandlers() {
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        AdService::Handlers handlers;
        // Success and failure end in the same place, since either way the load is over and a new
        // one may begin.
        handlers.loaded = OnMain<std::string>(this, [this, format](const std::string&) { OnLoadAnswered(format); });
        handlers.loadFailed = OnMain<std::string, AdError>(this, [this, format](const std::string&, const AdError& e) {
            SimpleLog::Log(fmt::format("Ad load failed: {} {}", e.code, e.message));
            OnLoadAnswered(format);
        });
        handlers.revenuePaid =
            OnMain<AdInfo>(this, [this, format](const AdInfo& info) { OnRevenuePaid(format, info); });
        if (format == AdFormat::Interstitial) {
            handlers.hidden = OnMain<AdInfo>(this, [this](const AdInfo&) {
                // The caller is answered before the next interstitial is requested, so the stored
                // completion is already gone when that load begins.
                FinishInterstitial(true);
                RequestInterstitial();
            });
            handlers.displayFailed =
                OnMain<AdInfo, AdError>(this, [this](const AdInfo&, const AdError&) { FinishInterstitial(false); });
        } else {
            // Clears the grant of the previous advert; otherwise closing this one early would
            // still pay out.
            handlers.displayed = OnMain<AdInfo>(this, [this](const AdInfo&) { _isAdsRewarded = false; });
            handlers.rewardReceived = OnMain<AdInfo>(this, [this](const AdInfo&) {
                SimpleLog::Log("Rewarded ad granted its reward");
                _isAdsRewarded = true;
            });
            // Closing does not answer the caller at once, as the reward may be reported after it;
            // OnVideoHidden waits for that.
            handlers.hidden = OnMain<AdInfo>(this, [this](const AdInfo&) { OnVideoHidden(); });
            handlers.displayFailed =
                OnMain<AdInfo, AdError>(this, [this](const AdInfo&, const AdError&) { FinishVideo(false); });
        }
        Service().SetHandlers(format, std::move(handlers));
    }
    AdService::Handlers banner;
    // A loaded banner is only noted, not displayed: ShowBanner has to be called again to bring it
    // up.
    banner.loaded = OnMain<std::string>(this, [this](const std::string&) { bannerLoaded = true; });
    banner.loadFailed = OnMain<std::string, AdError>(this, [this](const std::string&, const AdError& error) {
        SimpleLog::LogError(fmt::format("Banner load failed: {}| {}", error.code, error.message));
        bannerLoaded = false;
    });
    banner.revenuePaid = OnMain<AdInfo>(this, [this](const AdInfo& info) { OnRevenuePaid(AdFormat::Banner, info); });
    Service().SetHandlers(AdFormat::Banner, std::move(banner));
}

void MyMaxSDKManager::LoadAds(bool force) {
    LoadInterstitial(force);
    LoadRewardedAd(force);
}

void MyMaxSDKManager::LoadInterstitial(bool force) {
    if (!GameConfigManager::getInstance().CheckEnable_Ad_Interstitial()) return;
    Load(AdFormat::Interstitial, force);
}

void MyMaxSDKManager::LoadRewardedAd(bool force) {
    // A ready advert is kept even when the load is forced; force overrides the loading flag, not
    // readiness.
    if (Service().IsReady(AdFormat::Rewarded, adRewardId)) return;
    Load(AdFormat::Rewarded, force);
}

void MyMaxSDKManager::Load(AdFormat format, bool force) {
    // Preloads asked for before start-up wait for it: the units are not picked yet.
    if (!isInit) return;
    const bool inter = format == AdFormat::Interstitial;
    bool& loading = inter ? m_IsLoadingInterstitial : m_IsLoadingRewardedVideo;
    // A forced load drops the mark of an earlier one that never answered, which would otherwise
    // block the format. It can therefore overlap a load still under way.
    if (force) loading = false;
    if (loading) return;
    loading = true;
    // Listeners are told twice per load: here when it begins, and in OnLoadAnswered when it ends.
    MessageBus::Post(StateChangeOf(format));

    // Copied, because the bid's answers arrive after this function has returned.
    const std::string unit = inter ? adInterId : adRewardId;
    bool& first = inter ? IsFirstLoadInter : IsFirstLoadReward;
    // The exchange reads the flag and clears it in one step: the first call sees true and goes on
    // to the bid, while later calls see false and load directly.
    if (!std::exchange(first, false)) return Service().Load(format, unit);
    // The partner bids on the first load only, and the unit loads whatever it answers.
    Service().RequestBid(format, inter ? AMAZON_INTER_SLOT_ID : AMAZON_VIDEO_REWARDED_SLOT_ID,
                         OnMain<std::string>(this,
                                             [format, unit](const std::string& response) {
                                                 // The bid has to be attached before Load, so that
                                                 // the request that follows can carry it.
                                                 Service().SetLocalExtra(unit, "amazon_ad_response", response);
                                                 Service().Load(format, unit);
                                             }),
                         OnMain<std::string>(this, [format, unit](const std::string& error) {
                             Service().SetLocalExtra(unit, "amazon_ad_error", error);
                             Service().Load(format, unit);
                         }));
}

// Reached after a failure too; without clearing the flag, unforced loads of this format would be
// refused from then on.
void MyMaxSDKManager::OnLoadAnswered(AdFormat format) {
    (format == AdFormat::Interstitial ? m_IsLoadingInterstitial : m_IsLoadingRewardedVideo) = false;
    MessageBus::Post(StateChangeOf(format));
}

// Keeps a throwing load away from the callers, which only want to have the next advert under way.
void MyMaxSDKManager::RequestInterstitial() {
    try {
        LoadInterstitial(false);
    } catch (const std::exception& failure) {
        SimpleLog::Log(failure);
    }
}

bool MyMaxSDKManager::IsLoadedInterstitial() {
    if (!Service().IsReady(AdFormat::Interstitial, adInterId)) RequestInterstitial();
    // Readiness is asked again after the request, so the result is the service's present state and
    // not a promise that the load will succeed.
    return Service().IsReady(AdFormat::Interstitial, adInterId);
}

bool MyMaxSDKManager::IsReadyInterstitial() {
    SimpleLog::Log(fmt::format("Ad units: inter {} reward {} banner {}", adInterId, adRewardId, bannerAdUnitId));
    return Service().IsReady(AdFormat::Interstitial, adInterId);
}

bool MyMaxSDKManager::IsReadyVideo() {
    SimpleLog::Log(fmt::format("Ad units: inter {} reward {} banner {}", adInterId, adRewardId, bannerAdUnitId));
    try {
        return Service().IsReady(AdFormat::Rewarded, adRewardId);
    } catch (const std::exception& failure) {
        SimpleLog::LogError(fmt::format("Rewarded ad {} not ready: {}", adRewardId, failure.what()));
        return false;
    }
}

bool MyMaxSDKManager::ShowInterstitial(const std::string& placement, Action<bool> completion) {
    // A completion still stored means the last interstitial has not ended; overwriting it would
    // leave that caller without an answer. The refused caller hears false before the return.
    if (!GameConfigManager::getInstance().CheckEnable_Ad_Interstitial() || m_OnInterstitialFinish) {
        CallIfSet(completion, false);
        return false;
    }
    try {
        LoadInterstitial(false);
        if (!IsLoadedInterstitial()) {
            CallIfSet(completion, false);
            return false;
        }
        // Copied and not moved, because the catch below needs the caller's completion if Show
        // throws.
        m_OnInterstitialFinish = completion;
        Service().Show(AdFormat::Interstitial, adInterId, placement);
        return true;
    } catch (const std::exception& failure) {
        // The caller waits for its completion, so a failure must still answer it.
        SimpleLog::Log(failure);
        // Left in place, the completion would make every later show look like a second one and be
        // refused.
        m_OnInterstitialFinish = {};
        CallIfSet(completion, false);
        return false;
    }
}

// Unlike ShowInterstitial, a false return here leaves the completion uncalled, so the caller must
// act on the return value.
bool MyMaxSDKManager::ShowRewardedVideo(const std::string& placement, Action<bool> completion) {
    // The ad on screen keeps its caller; a second caller is told there is no ad, and tries again later.
    if (m_OnVideoFinish) return false;
    try {
        if (!IsReadyVideo()) {
            // Asks for a forced reload, so that a later try may find an advert.
            AdMediationMgr::CheckReloadRewardVideo(true);
            return false;
        }
        TKGameLog::LogAdEvent(TKGameLogCode::ad_can_show, placement);
        // Stored before Show, since the end handlers look for the completion here. Moving it is
        // fine: the catch drops it without calling it.
        m_OnVideoFinish = std::move(completion);
        Service().Show(AdFormat::Rewarded, adRewardId, placement);
        return true;
    } catch (const std::exception& failure) {
        SimpleLog::Log(failure);
        m_OnVideoFinish = {};
        return false;
    }
}

void MyMaxSDKManager::OnVideoHidden() {
    SimpleLog::Log(fmt::format("On video ad close {}", _isAdsRewarded));
    // The flag is read when the wait ends, not now: with the default of 0.3 seconds, a reward
    // reported 0.1 seconds after closing still counts. Until then the completion stays stored and
    // another rewarded show is refused.
    CallFuncDelay::CallFunc(RewardedWait(), true, Bind(this, [this] { FinishVideo(_isAdsRewarded); }));
}

void MyMaxSDKManager::FinishVideo(bool rewarded) {
    // The member is emptied before the call, so the completion may start another show from inside,
    // and a second end event finds nothing left to answer.
    CallIfSet(std::exchange(m_OnVideoFinish, {}), rewarded);
}

void MyMaxSDKManager::FinishInterstitial(bool shown) {
    CallIfSet(std::exchange(m_OnInterstitialFinish, {}), shown);
}

bool MyMaxSDKManager::CheckReloadInterstitial(bool force) {
    try {
        // An exception is logged and goes no further, so a caller can use this as a plain reminder
        // to keep an advert in stock.
        if (!Service().IsReady(AdFormat::Interstitial, adInterId)) LoadInterstitial(force);
    } catch (const std::exception& failure) {
        SimpleLog::Log(failure);
    }
    return true;
}

bool MyMaxSDKManager::CheckReloadRewardedVideo(bool force) {
    try {
        if (!Service().IsReady(AdFormat::Rewarded, adRewardId)) LoadRewardedAd(force);
    } catch (const std::exception& failure) {
        SimpleLog::Log(failure);
    }
    return true;
}

void MyMaxSDKManager::ShowMediationDebugger() {
    Service().ShowMediationDebugger();
}

bool MyMaxSDKManager::ShowBanner() {
    SimpleLog::Log(fmt::format("Show banner, loaded {}", bannerLoaded));
    // The permission is tested on each call, so a banner already up is taken down once it is no
    // longer allowed, for instance after remove-ads was bought.
    if (!TKAdUtils::ShouldShowBanner()) {
        HideBannerAll();
        return false;
    }
    // False here means not yet: the banner is created again and the caller has to ask once more
    // after it has loaded.
    if (!bannerLoaded) {
        ReloadBanner();
        return false;
    }
    Service().ShowBanner();
    return true;
}

void MyMaxSDKManager::HideBannerAll() {
    Service().HideBanner();
}

void MyMaxSDKManager::DestroyBanner() {
    Service().DestroyBanner();
    // Makes the next ShowBanner create a banner instead of showing the destroyed one.
    bannerLoaded = false;
}

bool MyMaxSDKManager::ReloadBanner() {
    SimpleLog::Log("Reload banner");
    // True from here says only that the banner was asked for; whether it loaded is told by
    // bannerLoaded.
    Service().CreateBanner(bannerAdUnitId, bannerAtBottom);
    return true;
}

void MyMaxSDKManager::UpdateBannerPosition(bool atBottom) {
    bannerAtBottom = atBottom;
    // The position is given to the service when the banner is created, so moving it means creating
    // it again.
    ReloadBanner();
}

void MyMaxSDKManager::OnRevenuePaid(AdFormat format, const AdInfo& info) {
    // The format and the details are copied into the delayed call, and the reporting function is
    // static, so the report does not depend on the manager still being there.
    CallFuncDelay::CallFunc(RewardedWait(), true, [format, info] { OnAdRevenuePaidEvent(format, info); });
}

// Each paid impression is reported to attribution, then as a general event and as one named after
// its format, and last added to the player's saved totals.
void MyMaxSDKManager::OnAdRevenuePaidEvent(AdFormat format, const AdInfo& info) {
    MyAdjust::LogAdRevenue(info.revenue, "USD", info.networkName, info.adUnitId, info.placement);
    TKGameLog::BaseLog("ad_impression",
                       {{"ad_platform", "AppLovin"},
                        {"ad_source", info.networkName},
                        {"ad_unit_name", info.adUnitId},
                        {"ad_format", info.adFormat},
                        {"placement", info.placement},
                        {"value", info.revenue},
                        {"currency", "USD"}},
                       true);
    const RevenueFields fields = RevenueFieldsOf(format);
    TKGameLog::BaseLog(fields.event,
                       {{"Placement", info.placement},
                        {"Revenue", info.revenue},
                        {"RevenuePrecision", info.revenuePrecision},
                        {"NetworkName", info.networkName},
                        {"AdFormat", info.adFormat},
                        {"AdUnitIdentifier", info.adUnitId},
                        {"CreativeIdentifier", info.creativeId}},
                       true);

    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    // The events are already out by now; without a save only the totals miss this payment.
    if (!gameData) return;
    DBUserProperty& progress = *gameData->data;
    const auto revenue = static_cast<float>(info.revenue);
    progress.*fields.all += revenue;
    // The two day ranges do not overlap: 0.02 on login day 2 and 0.03 on day 5 give 0.05 in all,
    // 0.02 in the first and 0.03 in the second. From day 8 on only the overall total grows.
    if (progress.login_day_count < 4) {
        progress.*fields.days1To3 += revenue;
    } else if (progress.login_day_count <= 7) {
        progress.*fields.days4To7 += revenue;
    }
    DBHelper::SaveGameData(gameData);
}
