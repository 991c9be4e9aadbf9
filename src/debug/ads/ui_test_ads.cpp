/*
 * Runs the ads layout of the debug panel: two labels follow the messages about ad states, and the
 * buttons call the ad code directly. A message only says that something changed; the label is
 * worked out afresh from the ad manager, so the same methods serve both the first display and
 * later updates.
 */
#include "debug/ads/ui_test_ads.h"

#include "analytics/ads/my_max_sdk_manager.h"
#include "analytics/ads/tk_ad_utils.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/notification_key.h"
#include "foundation/popups/toast.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/simple_log.h"

namespace {

constexpr char kPlacement[] = "Test";

// Ready is tested first and wins: an ad that is ready while another loads shows as ready.
std::string Status(bool ready, bool loading) {
    if (ready) return LanguageUtils::GetLocalizeString("ad_status_ready", UITestAds::kReady, LanguageCategory::Debug);
    if (loading)
        return LanguageUtils::GetLocalizeString("ad_status_loading", UITestAds::kLoading, LanguageCategory::Debug);
    return LanguageUtils::GetLocalizeString("ad_status_not_ready", UITestAds::kNotReady, LanguageCategory::Debug);
}

}  // namespace

void UITestAds::OnEnable() {
    MessageBus::AddReceiver(this, NotificationKey::OnRewardedVideoStateChange,
                            [this](const Message&) { OnRewardedVideoStateChange(); });
    MessageBus::AddReceiver(this, NotificationKey::OnInterstitialStateChange,
                            [this](const Message&) { OnInterstitialStateChange(); });
    // Changes made while the layout was off were not heard, so both labels are brought up to date
    // at once.
    OnRewardedVideoStateChange();
    OnInterstitialStateChange();
}

// The receivers capture `this`, so each one added in OnEnable has to be taken off here, under the
// same key.
void UITestAds::OnDisable() {
    MessageBus::RemoveReceiver(this, NotificationKey::OnRewardedVideoStateChange);
    MessageBus::RemoveReceiver(this, NotificationKey::OnInterstitialStateChange);
}

void UITestAds::OnRewardedVideoStateChange() {
    MyMaxSDKManager& ads = MyMaxSDKManager::getInstance();
    if (m_LbRewardedAd_Status) m_LbRewardedAd_Status->SetText(Status(ads.IsReadyVideo(), ads.m_IsLoadingRewardedVideo));
}

void UITestAds::OnInterstitialStateChange() {
    MyMaxSDKManager& ads = MyMaxSDKManager::getInstance();
    if (m_LbInterstitialAd_Status)
        m_LbInterstitialAd_Status->SetText(Status(ads.IsReadyInterstitial(), ads.m_IsLoadingInterstitial));
}

void UITestAds::OnClickRewardedAd() {
    // The facade handles a video that is not loaded; nothing waits for its answer here.
    static_cast<void>(TKAdUtils::ShowRewardedVideoAsync(kPlacement));
}

void UITestAds::OnClickInterstitialAd() {
    MyMaxSDKManager& ads = MyMaxSDKManager::getInstance();
    // Leaves here when an ad is shown; the reload and the toast are for when none is ready.
    if (ads.IsReadyInterstitial()) return TKAdUtils::ShowInterstitial(kPlacement);
    ads.CheckReloadInterstitial(true);
    Toast::ShowNoAdAvailable("ad_not_ready");
}

void UITestAds::OnClickMaxSDK() {
    SimpleLog::Log("Ad OnClick MaxSDK Debugger");
    MyMaxSDKManager::getInstance().ShowMediationDebugger();
}

void UITestAds::OnClickResetAdsRewardLevel() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    // Without a loaded save there is nothing to reset or to store.
    if (!gameData || !gameData->data) return;
    gameData->data->ResetAdReward();
    // The reset above changes the rows in memory; this call is what stores it.
    DBHelper::SaveGameData(gameData);
}

void UITestAds::ShowBanner() {
    TKAdUtils::ShowBanner();
}

void UITestAds::HideBanner() {
    TKAdUtils::HideBanner();
}
