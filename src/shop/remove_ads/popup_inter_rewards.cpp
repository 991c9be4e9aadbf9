/*
 * Pays out a small ruby reward after an interstitial and then lets the waiting flow go on.
 * ShowReward keeps the caller's callback in actionNext and builds the offer; ClickReceive claims
 * it and passes the callback to the reveal, while Close runs the callback at once. The ad removal
 * offer below the reward follows TKAdUtils::CheckRemoveAds and is refreshed when a purchase is
 * announced.
 */
#include "shop/remove_ads/popup_inter_rewards.h"

#include "analytics/ads/tk_ad_utils.h"
#include "data/rewards/offer_data.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/kit.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/popups/back_button.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/popup_message.h"
#include "foundation/popups/popup_order.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/platform_utils.h"
#include "rewards/free/free_reward_reveal.h"
#include "rewards/reveal/offer_mgr.h"
#include "rules/claims/free_claims.h"
#include "shop/remove_ads/popup_purchase_remove_ad.h"

namespace {

// The remote value is also the switch: at 0 or below CanShow answers false, and with no remote
// value 5 rubies are given.
int RubyReward() {
    return MyFirebase::GetRemoteConfigInt("ruby_inter_reward", 5);
}

// A free function with its own copies of the reward and the callback, since the popup has already
// been removed when it runs. The callback waits for the reveal, so the flow behind does not resume
// underneath it.
Task<> RevealInterReward(Shared<BaseRewardData> reward, Action<bool> next) {
    co_await FreeRewards::RevealGranted(std::move(reward));
    FreeRewards::RefreshCurrencyHeader();
    CallIfSet(next, true);
}

}  // namespace

bool PopupInterRewards::CanShow() {
    return RubyReward() > 0;
}

void PopupInterRewards::ShowReward(const std::string& place, Action<bool> next) {
    _location = place;
    actionNext = std::move(next);
    Show();
    _offerData = MakeShared<OfferData>();
    _offerData->ruby = RubyReward();
    OfferMgr::Show(_offerData, *rewardHolder);
    UpdateRemoveAd();
}

void PopupInterRewards::OnEnable() {
    // Removing first keeps a single receiver when the popup is enabled again, since only OnDestroy
    // takes it away.
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::EVENT_BUY_REMOVE_AD);
    MessageBus::AddReceiver(this, GameConstants::GameEvent::EVENT_BUY_REMOVE_AD,
                            [this](const Message&) { UpdateRemoveAd(); });
}

void PopupInterRewards::OnDestroy() {
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::EVENT_BUY_REMOVE_AD);
    SingletonPopup::OnDestroy();
}

// Hides the text and the button together once ad removal is owned. PopupPurchaseRemoveAd sets that
// state before it posts the event, so the check here already sees it.
void PopupInterRewards::UpdateRemoveAd() {
    const bool offer = !TKAdUtils::CheckRemoveAds();
    txtBuyRemoveAdDesc->GetNode().SetActive(offer);
    btnRemoveAd->SetActive(offer);
}

void PopupInterRewards::ClickReceive() {
    if (!_offerData) return Close();
    const BaseRewardResponse answer = OfflineLogic::ReceiveInterReward(_offerData, _location);
    // A refused claim leaves the popup open with actionNext still in place, so Close can still
    // resume the flow.
    if (!answer.success) return;
    // Taken out of the field before the popup goes, so that no later close can run it a second
    // time.
    const Action<bool> next = std::exchange(actionNext, {});
    RemovePopup();
    RevealInterReward(answer.data, next);
}

void PopupInterRewards::Close() {
    const Action<bool> next = std::exchange(actionNext, {});
    RemovePopup();
    CallIfSet(next, true);
}

void PopupInterRewards::OnClickRemoveAd() {
    // Without a synced clock the server time is loaded first, and on success this method runs
    // again from the top. The click is logged below this block, so the detour does not log it
    // twice.
    if (!MyTimeManager::GetTimeNow().synced) {
        if (!MyUtils::CheckInternet()) return PopupMessage::ShowNoInternet();
        PopupLoading::Show("Loading");
        MyTimeManager::LoadServerTime(Bind(this, [this](bool success, DateTime) {
            PopupLoading::Hide();
            success ? OnClickRemoveAd() : PopupMessage::ShowNoInternet();
        }));
        return;
    }
    TKGameLog::LogEvent(TKGameLogCode::remove_ads_click_popup_inter_reward);
    // This popup stays open underneath, so the rubies can still be claimed after the purchase or a
    // cancel.
    PopupPurchaseRemoveAd::Show("Popup Inter Reward");
}

namespace {

using namespace kit;

// Fills rewardHolder, txtBuyRemoveAdDesc and btnRemoveAd, which ShowReward and UpdateRemoveAd use
// without a null check.
void BuildPopupInterRewards(PopupInterRewards& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .width = 500},
           Heading("Thank you!").Localized("inter_reward_title", LanguageCategory::Common),
           CloseButton().OnTap(popup, &PopupInterRewards::Close),
           Well(Row({.gap = 12}).Named("Rewards").Height(120).Into(popup.rewardHolder)),
           Button("BtnReceive", "Claim", Tone::Reward)
               .Localized("claim", LanguageCategory::Common)
               .OnTap(popup, &PopupInterRewards::ClickReceive)
               .With<Utils::EnterButton>(),
           Paragraph("No more ads, ever: remove them in the shop.")
               .Localized("inter_reward_remove_ads", LanguageCategory::Common)
               .Into(popup.txtBuyRemoveAdDesc),
           Button("BtnRemoveAd", "Remove ads", Tone::Info)
               .Localized("remove_ads", LanguageCategory::Common)
               .OnTap(popup, &PopupInterRewards::OnClickRemoveAd)
               .Into(popup.btnRemoveAd));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}

}  // namespace

GV_TEMPLATE(PopupInterRewards::kTemplate, BuildPopupInterRewards);
