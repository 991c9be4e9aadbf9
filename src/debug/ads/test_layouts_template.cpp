// The ads and the local-notification layouts of the debug panel: a card each, with a title and a grid of buttons,
// the ads one with its two status rows on top.

#include "debug/ads/ui_test_ads.h"
#include "debug/ads/ui_test_local_notification.h"
#include "foundation/kit/kit.h"

using namespace kit;

namespace {

// The terms of both layouts are looked up among the debug texts, as are the status words that
// UITestAds sets later.
constexpr LanguageCategory kTexts = LanguageCategory::Debug;

// The layout and the handler must name the same class, or the template argument cannot be deduced;
// this keeps a button from being wired to another layout's method. The handler takes no arguments
// and is called on the layout passed in.
template <class Layout>
View TestButton(Layout& layout, std::string_view name, std::string_view text, std::string_view term,
                void (Layout::*handler)(), Tone tone = Tone::Info) {
    return SmallButton(name, text, tone).Localized(term, kTexts).FillWidth().OnTap(layout, handler);
}

// The caption takes the spare room, which pushes the status to the right edge. The status starts
// as "Not ready" and its label is handed out through `status`, so that UITestAds can rewrite it
// when it is enabled and whenever an ad state changes.
View StatusRow(std::string_view name, std::string_view text, std::string_view term, Ref<UiLabel>& status) {
    return Row(Text(text).Localized(term, kTexts).AlignLeft().Grow(),
               Text(UITestAds::kNotReady).Named(name).AlignRight().Into(status));
}

// Fills both status refs of the layout, which its state handlers write to. The tones sort the
// buttons: Reward for those that play an ad, Danger for the one that changes the save, Neutral for
// the debugger and the default Info for the banner.
void BuildUITestAds(UITestAds& ads) {
    Compose(ads,
            Card(CardHeader("Ads", Tone::Reward).Localized("ads_title", kTexts),
                 StatusRow("RewardedStatus", "Rewarded video", "ads_rewarded", ads.m_LbRewardedAd_Status),
                 StatusRow("InterstitialStatus", "Interstitial", "ads_interstitial", ads.m_LbInterstitialAd_Status),
                 Grid({.gap = 8, .columns = 2},
                      TestButton(ads, "BtnRewardedAd", "Play video", "ads_play_video", &UITestAds::OnClickRewardedAd,
                                 Tone::Reward),
                      TestButton(ads, "BtnInterstitialAd", "Interstitial", "ads_interstitial",
                                 &UITestAds::OnClickInterstitialAd, Tone::Reward),
                      TestButton(ads, "BtnShowBanner", "Banner on", "ads_banner_on", &UITestAds::ShowBanner),
                      TestButton(ads, "BtnHideBanner", "Banner off", "ads_banner_off", &UITestAds::HideBanner),
                      TestButton(ads, "BtnMaxSDK", "Ads debugger", "ads_debugger", &UITestAds::OnClickMaxSDK,
                                 Tone::Neutral),
                      TestButton(ads, "BtnResetAdsReward", "Reset ad rewards", "ads_reset_rewards",
                                 &UITestAds::OnClickResetAdsRewardLevel, Tone::Danger)))
                .Named("UITestAds"));
}

// Unlike the ads layout, this one hands no label back to its class, so the button handlers are the
// only link between the two. No tone is passed, so the buttons all take the default Info.
void BuildUITestLocalNotification(UITestLocalNotification& layout) {
    using L = UITestLocalNotification;
    Compose(
        layout,
        Card(CardHeader("Notifications", Tone::Info).Localized("noti_title", kTexts),
             Grid({.gap = 8, .columns = 2},
                  TestButton(layout, "BtnNotiFirstSession", "First session", "noti_first_session",
                             &L::OnClick_Noti_FirstSession),
                  TestButton(layout, "BtnNotiSessionStart", "Session start", "noti_session_start",
                             &L::OnClick_Noti_SessionStart),
                  TestButton(layout, "BtnNotiDailyReward", "Daily reward", "noti_daily_reward",
                             &L::OnClick_Noti_DailyReward),
                  TestButton(layout, "BtnNotiPatrol", "Patrol full", "noti_patrol", &L::OnClick_Noti_Patrol),
                  TestButton(layout, "BtnNotiChestSilver", "Silver chest", "noti_chest_silver",
                             &L::OnClick_Noti_ChestSilver),
                  TestButton(layout, "BtnNotiChestGold", "Gold chest", "noti_chest_gold", &L::OnClick_Noti_ChestGold),
                  TestButton(layout, "BtnNotiStamina", "Stamina", "noti_stamina", &L::OnClick_Noti_Stamina),
                  TestButton(layout, "BtnNotiFreeRuby", "Free rubies", "noti_free_ruby", &L::OnClick_Noti_FreeRuby)))
            .Named("UITestLocalNotification"));
}

}  // namespace

// The builders are local to this file, so they have to be tied to their template keys here.
GV_TEMPLATE(TestLayoutTemplates::kAds, BuildUITestAds);
GV_TEMPLATE(TestLayoutTemplates::kLocalNotification, BuildUITestLocalNotification);
