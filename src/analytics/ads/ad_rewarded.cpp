#include "analytics/ads/ad_mediation_mgr.h"
#include "analytics/ads/ad_utils_object.h"
#include "analytics/ads/ad_watch_count.h"
#include "analytics/ads/tk_ad_utils.h"
#include "analytics/log/ad_log.h"
#include "analytics/tracking/game_tracking.h"
#include "engine/scene/message_bus.h"
#include "foundation/device/application_manager.h"
#include "foundation/events/notification_key.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/toast.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/simple_log.h"
#include "platform/device.h"

namespace TKAdUtils {
namespace {

using namespace TKGameLogCode;

bool DeviceIsOnline() {
    return Services::Get<Device>().IsOnline();
}

// A watch counts towards the day's ads and the seven-day challenge, with or without remove-ads.
void CountWatch() {
    AdWatchCount::CountChallenge();
    IncreaseAdWatchedToday();
}

}  // namespace

void FinishRewarded(const Shared<RewardedRequest>& request, bool rewarded) {
    if (request->answered) return;
    PopupLoading::Hide();
    LogIntersCloseTime();
    LogIntersFinish(1);
    if (!rewarded) {
        TKGameLog::LogAdEvent(ad_skip, request->buttonName, request->logData);
        request->Answer(false);
        return;
    }
    GameTracking::TrackRewardAds(request->buttonName);
    TKGameLog::LogAdEvent(ad_got_reward, request->buttonName, request->logData);
    CountWatch();
    request->Answer(true);
    MessageBus::Post(NotificationKey::OnRewardedVideoStateChange);
    CallFuncDelay::CallFunc(2, true, [] { AdMediationMgr::CheckReloadRewardVideo(true); });
}

Action<bool> CompletionOf(Shared<RewardedRequest> request) {
    return [request](bool rewarded) { FinishRewarded(request, rewarded); };
}

void ShowRewardedVideo(const std::string& buttonName, Action<bool> onFinish, LogParams logData) {
    const Shared<RewardedRequest> request = MakeShared<RewardedRequest>(
        RewardedRequest{.buttonName = buttonName, .logData = std::move(logData), .onFinish = std::move(onFinish)});
    request->logData.Add("mediation", AdMediationMgr::GetMediationType()).Add("remove_ad", CheckRemoveAds());

    if (CheckRemoveAds()) {
        CountWatch();
        request->Answer(true);
        PopupLoading::Hide();
        return;
    }
    if (ApplicationManager::CheckIsLowMem()) {
        request->Answer(false);
        PopupLoading::Hide();
        return;
    }
    PopupLoading::Show("Loading");
    TKGameLog::LogAdEvent(ad_button_click, buttonName, request->logData);
    LogIntersCloseTime();
    LogIntersFinish(0);

    if (AdMediationMgr::ShowRewardedVideo(buttonName, CompletionOf(request)) || request->answered) return;
    if (!DeviceIsOnline()) {
        PopupLoading::Hide();
        Toast::ShowNoInternet("require_internet");
        LogIntersFinish(1);
        request->Answer(false);
        return;
    }
    AdUtils::getInstance().StartRoutine(AdUtils::getInstance().RetryRewarded(request));
}

Task<bool> ShowRewardedVideoAsync(std::string buttonName, LogParams logData) {
    const Completion<bool> done;
    ShowRewardedVideo(buttonName, [done](bool rewarded) { done.Complete(rewarded); }, std::move(logData));
    co_return co_await done.GetTask();
}

}  // namespace TKAdUtils

Routine AdUtils::RetryRewarded(Shared<RewardedRequest> request) {
    const int retries = MyFirebase::GetRemoteConfigInt("retry_ad_time", 2);
    const auto delay = static_cast<float>(MyFirebase::GetRemoteConfigInt("retry_ad_delay", 2));
    for (int i = 0; i < retries; ++i) {
        TKGameLog::LogAdRetry(i + 1);
        SimpleLog::Log(fmt::format("Retry rewarded ad {} at {}", i + 1, request->buttonName));
        co_await RealSeconds(delay);
        if (request->answered) co_return;
        if (AdMediationMgr::ShowRewardedVideo(request->buttonName, TKAdUtils::CompletionOf(request))) {
            PopupLoading::Hide();
            co_return;
        }
        // A refusal that already answered (low memory) ends the loop: the caller has heard.
        if (request->answered) co_return;
    }
    PopupLoading::Hide();
    request->logData.Add("internet", Services::Get<Device>().IsOnline() ? 1 : 0);
    TKGameLog::LogAdEvent(TKGameLogCode::ad_fail, request->buttonName, request->logData);
    TKAdUtils::LogIntersFinish(1);
    request->Answer(false);
    Toast::ShowNoAdAvailable("ad_not_ready");
}
