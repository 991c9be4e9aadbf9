/*
 * Asks the player to watch an ad for a bonus and reports the outcome through one callback. Show
 * stores the callback, hides the close button and starts a timer that brings it back. Watching the
 * ad, failing to finish it and closing the popup all end in Finish, which removes the popup and
 * passes on the result.
 */
#include "rewards/free/popup_watch_ad_reward.h"

#include "analytics/ads/ad_mediation_mgr.h"
#include "analytics/ads/tk_ad_utils.h"
#include "data/rewards/offer_data.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/remote_config/my_firebase.h"
#include "rewards/free/button_rewarded_video.h"
#include "rewards/reveal/offer_mgr.h"

// State is reset before the base Show because the singleton may still hold enableClose and the
// button's visibility from its last use.
void PopupWatchAdReward::Show(const std::string& placement, const Shared<OfferData>& reward, Action<bool> next) {
    enableClose = false;
    buttonX->SetActive(false);
    AdMediationMgr::CheckReloadRewardVideo(false);
    WatchRewardNextAction = std::move(next);
    location = placement;
    SingletonPopup::Show();
    OfferMgr::Show(reward, *listRewardHolder);
    StartRoutine(AllowCloseLater());
}

Routine PopupWatchAdReward::AllowCloseLater() {
    // Waits in real time, so a pause in the game does not hold the close button back. The default
    // is 1.5 seconds.
    co_await RealSeconds(MyFirebase::GetRemoteConfigFloat("ad_close_wait", 1.5f));
    buttonX->SetActive(true);
    enableClose = true;
}

void PopupWatchAdReward::ClickAd() {
    TKAdUtils::ShowRewardedVideo("watch_ad_reward", Bind(this, &PopupWatchAdReward::Finish), {{"location", location}});
}

void PopupWatchAdReward::ClickHide() {
    Finish(false);
}

// Tapping outside needs its own flag, while ClickHide needs none because its button is hidden for
// the same time.
void PopupWatchAdReward::ClickOutside() {
    if (enableClose) ClickHide();
}

void PopupWatchAdReward::Finish(bool watched) {
    // The callback is taken out of the member before anything else runs. A second Finish finds it
    // empty and reports nothing, and a callback that shows this popup again can store a new one
    // without its being overwritten.
    const Action<bool> next = std::exchange(WatchRewardNextAction, {});
    RemovePopup();
    CallIfSet(next, watched);
}

namespace {

using namespace kit;

// The close button is bound to buttonX, which Show and AllowCloseLater switch off and on.
void BuildPopupWatchAdReward(PopupWatchAdReward& popup) {
    kit::Popup(
        popup,
        {.order = static_cast<int>(PopupOrder::TransparentInfo),
         .onTapOutside = Bind(&popup, [&popup] { popup.ClickOutside(); })},
        DialogBox(Heading("Bonus").Localized("watch_ad_bonus", LanguageCategory::Common),
                  CloseButton("BtnClose").OnTap(popup, &PopupWatchAdReward::ClickHide).Into(popup.buttonX),
                  Paragraph("Watch an ad to get more!").Localized("watch_ad_bonus_desc", LanguageCategory::Common),
                  Well(Row({.gap = 12}).Named("Rewards").Height(120).Into(popup.listRewardHolder)),
                  Button("BtnWatchAd", Tone::Reward, Icon(icons::kVideo, 40), Text("Watch"))
                      .Localized("watch", LanguageCategory::Common)
                      .OnTap(popup, &PopupWatchAdReward::ClickAd))
            .Width(500));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}

}  // namespace

GV_TEMPLATE(PopupWatchAdReward::kTemplate, BuildPopupWatchAdReward);
