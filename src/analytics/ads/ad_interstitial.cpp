#include "analytics/ads/ad_mediation_mgr.h"
#include "analytics/ads/ad_prefs.h"
#include "analytics/ads/ad_utils_object.h"
#include "analytics/ads/remove_ads_offer.h"
#include "analytics/ads/tk_ad_utils.h"
#include "analytics/log/ad_log.h"
#include "analytics/segments/user_segment_manager.h"
#include "analytics/tracking/game_tracking.h"
#include "data/config/config_values.h"
#include "data/config/game_config_manager.h"
#include "data/config/game_player_prefs.h"
#include "data/save/user_data.h"
#include "engine/scene/message_bus.h"
#include "foundation/device/application_manager.h"
#include "foundation/events/notification_key.h"
#include "foundation/loading/screen_loading.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/simple_log.h"
#include "platform/device.h"

namespace TKAdUtils {
namespace {

using namespace TKGameLogCode;

constexpr char kWarningBeforeInterstitial[] = "warning_before_interstitial";

bool IsOnline() {
    return Services::Get<Device>().IsOnline();
}

void ReloadInterstitialSoon() {
    CallFuncDelay::CallFunc(3, true, [] { AdMediationMgr::CheckReloadInterstitial(false); });
}

Task<> RunTryLoop(std::string place, Action<bool> onFinish) {
    const int retries = MyFirebase::GetRemoteConfigInt("retry_ad_time", 1);
    const auto delay = static_cast<float>(MyFirebase::GetRemoteConfigInt("retry_ad_delay", 2));
    PopupLoading::getInstance().ShowWithDelay("Loading", 2);
    LogIntersFinish(0);
    bool shown = false;
    for (int i = 0; i <= retries; ++i) {
        if (i > 0) TKGameLog::LogAdRetry(i);
        if (co_await ShowInterstitialAsync(place)) {
            PopupLoading::Hide();
            shown = true;
            break;
        }
        PopupLoading::Hide();
        if (!IsOnline()) break;
        AdMediationMgr::CheckReloadInterstitial(true);
        co_await RealSeconds(delay);
    }
    PopupLoading::Hide();
    if (shown) {
        TKGameLog::LogAdEvent(ad_interstitial_success, place, {{"mediation", AdMediationMgr::GetMediationType()}});
        GameTracking::TrackInterAds(place);
    } else {
        TKGameLog::LogAdEvent(ad_interstitial_fail, place,
                              {{"internet", IsOnline() ? 1 : 0}, {"mediation", AdMediationMgr::GetMediationType()}});
    }
    CallIfSet(onFinish, shown);
    LogIntersFinish(1);
    LogIntersCloseTime();
}

Task<> RunInterstitial(std::string place, Action<bool> onFinish) {
    // Over the loading screen an advert would stand over a scene on its way in: it waits until the new one shows.
    co_await WaitUntil{[] { return !ScreenLoading::IsUp(); }};
    if (!CheckInterPace(place) || !CheckUserSegmentShowInter()) {
        SimpleLog::Log("Ad inter fail: inter pace");
        CallIfSet(onFinish, false);
        co_return;
    }
    if (ApplicationManager::CheckIsLowMem()) {
        SimpleLog::Log("Ad inter fail: low mem");
        CallIfSet(onFinish, false);
        co_return;
    }
    if (CheckShowWarningBeforeInterstitial()) {
        if (co_await RemoveAdsOffer::ShowBeforeInterstitial()) {
            CallIfSet(onFinish, false);
            co_return;
        }
        UserData::SetDataInt(kWarningBeforeInterstitial, 1);
    }
    TKGameLog::LogAdEvent(ad_interstitial_show, place);
    TryShowInterstitial(place, [place, onFinish](bool shown) {
        if (!shown) return CallIfSet(onFinish, false);
        ReloadInterstitialSoon();
        if (!RemoveAdsOffer::CanShowInterRewards()) return CallIfSet(onFinish, true);
        RemoveAdsOffer::ShowInterRewards(place, onFinish);
    });
}

}  // namespace

bool CheckUserSegmentShowInter() {
    return !CheckRemoveAds() && UserSegmentManager::getInstance().m_EnableInterstitialAdByCountry;
}

bool CheckShowWarningBeforeInterstitial() {
    return UserData::GetDataInt(kWarningBeforeInterstitial) == 0;
}

bool CheckShowAdInterstitial(AdInterPlace place) {
    if (!CheckUserSegmentShowInter()) return false;
    const std::string key = "inter_count_check_" + EnumName(place);
    const int count = GamePlayerPrefs::GetInt(key) + 1;
    GamePlayerPrefs::SetInt(key, count);
    if (count < 2) return false;
    const int interval = std::max(1, UserSegmentManager::GetAdSegmentInterValue(place));
    return count % interval == 0;
}

bool CheckInterPace(const std::string& /*place*/) {
    if (!GameConfigManager::getInstance().CheckEnable_Ad_Interstitial()) return false;
    const int hideAfterReward = DBHelper::GetConfigInt("reward_hide_inter", 30);
    if (hideAfterReward >= 1 && AdPrefs::SecondsSince(GamePlayerPrefs::PREF_WATCH_REWARD_TIME) < hideAfterReward)
        return false;
    const int chapter = DBHelper::GetConfigInt("chapter_show_inter", 1);
    if (UserData::GetBestWorld() < chapter) {
        SimpleLog::Log(fmt::format("Inter: best world {} below {}", UserData::GetBestWorld(), chapter));
        return false;
    }
    const int pace = DBHelper::GetConfigInt("inter_pace", 30);
    if (pace < 1) return true;
    if (AdPrefs::SecondsSince(GamePlayerPrefs::PREF_INTERS_LAST_CLOSE_TIME) < pace) return false;
    return AdPrefs::MinutesSinceStart() >= DBHelper::GetConfigInt("inter_delay_start", 2);
}

void ShowInterstitial(const std::string& place, Action<bool> onFinish) {
    RunInterstitial(place, std::move(onFinish));
}

void TryShowInterstitial(const std::string& place, Action<bool> onFinish) {
    RunTryLoop(place, std::move(onFinish));
}

Task<bool> ShowInterstitialAsync(std::string place) {
    if (!CheckInterPace(place) || !CheckUserSegmentShowInter()) co_return false;
    LogIntersCloseTime();
    const Completion<bool> done;
    AdMediationMgr::ShowInterstitial(place, [done](bool shown) { done.Complete(shown); });
    const bool shown = co_await done.GetTask();
    LogIntersCloseTime();
    if (shown) {
        MessageBus::Post(NotificationKey::OnInterstitialStateChange);
        ReloadInterstitialSoon();
    } else {
        AdMediationMgr::CheckReloadInterstitial(true);
    }
    co_return shown;
}

}  // namespace TKAdUtils

void AdUtils::OnApplicationPause(bool paused) {
    if (paused) return TKAdUtils::LogPauseTime();
    TKAdUtils::CheckApplicationResume();
}

namespace TKAdUtils {

void CheckApplicationResume() {
    const double paused = GamePlayerPrefs::GetDouble(GamePlayerPrefs::PREF_TIME_PAUSE_GAME, 0);
    const double closed = GamePlayerPrefs::GetDouble(GamePlayerPrefs::PREF_INTERS_LAST_CLOSE_TIME, 0);
    const int finished = GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_CHECK_INTERS_FINISH, 1);
    SimpleLog::Log(fmt::format("Resume: paused {} inter closed {} finished {}", paused, closed, finished));
    if (paused <= 0 || closed <= 0 || finished == 0) return;
    if (AdPrefs::SecondsSince(GamePlayerPrefs::PREF_INTERS_LAST_CLOSE_TIME) < 30) return;
    if (AdPrefs::SecondsSince(GamePlayerPrefs::PREF_TIME_PAUSE_GAME) < 5) return;
    ShowInterstitial(EnumName(AdInterPlace::resume_game));
}

}  // namespace TKAdUtils
