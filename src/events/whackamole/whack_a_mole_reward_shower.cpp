/*
 * Shows the result of a game and lets the caller wait until the player closes it.
 * ShowShowAnimRevealAsync opens the panel and waits on m_Closed, which DoClose completes after the
 * OK button. When rewards fly to their counters, that completion is held back for a moment.
 */
#include "events/whackamole/whack_a_mole_reward_shower.h"

#include "data/mini_event/mini_event_utils.h"
#include "data/rewards/offer_data.h"
#include "engine/ui/ui_label.h"
#include "foundation/popups/popup_tooltip.h"
#include "foundation/scenes/header_bar.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/string_utils.h"
#include "rewards/fly_in/count_fx_manager.h"
#include "rewards/icons/item_reward.h"
#include "rewards/reveal/offer_mgr.h"

namespace {

constexpr float kCountDelay = 0.25f;

}  // namespace

Task<> WhackAMoleRewardShower::ShowShowAnimRevealAsync(int score, Shared<OfferData> bundle) {
    GetNode().SetActive(true);
    // A new completion for each showing, so that a second result waits for its own close and not
    // for the one already completed.
    m_Closed = {};
    ShowAnimReveal(score, bundle);
    co_await m_Closed.GetTask();
}

void WhackAMoleRewardShower::ShowAnimReveal(int score, const Shared<OfferData>& bundle) {
    // Only marks the offer. The score is printed as passed in; the doubling belongs to
    // WhackAMoleRules::GetSmashPointReward.
    x2RewardIcon->SetActive(MiniEventUtils::IsBoughtX2MiniEventOffer(MiniEventType::WhackAMole));
    txtPoint->SetText(
        StringUtils::Replace(LanguageUtils::GetLocalizeShort("whack_a_mole_player_point", LanguageCategory::MiniEvent),
                             "{x}", std::to_string(score)));
    OfferMgr::Show(bundle, *rewardGroup, false, Bind(this, [this](ItemReward& icon) { ClickItemAction(icon); }));
}

void WhackAMoleRewardShower::ClickItemAction(ItemReward& icon) {
    const std::string info = icon.GetInfo();
    if (!info.empty()) PopupTooltip::getInstance().ShowInfo(info, icon.GetNode());
}

void WhackAMoleRewardShower::OnClickOK() {
    DoClose();
}

void WhackAMoleRewardShower::DoClose() {
    const bool counting = CountFXManager::ShowFXCountRewards(*rewardGroup);
    // The delayed call keeps its own copy, so it completes the showing it was made for even if
    // m_Closed is replaced during the delay.
    const Completion<> closed = m_Closed;
    const auto finish = [closed] {
        closed.Complete();
        HeaderBar::Redraw();
    };
    if (counting) {
        CallFuncDelay::CallFunc(kCountDelay, true, finish);
    } else {
        finish();
    }
    // The panel hides at once, while the waiting caller goes on only after kCountDelay if counters
    // are running.
    GetNode().SetActive(false);
}
