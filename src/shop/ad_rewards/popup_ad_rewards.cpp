/*
 * Draws the daily ladder and its chest from the saved progress and turns taps into claims. Show
 * builds the rungs once, and every later redraw only compares each rung's goal with the ladder's
 * current level, so the rungs keep no claimed flag of their own. A tap travels from the rung
 * through its callback to OnClaimReward, which takes the ruby or the ad path; both grant through
 * AdRewardsManager first and redraw after, because the redraw reads the level that the grant has
 * moved. A routine ticking each second watches for the end of the day.
 */
#include "shop/ad_rewards/popup_ad_rewards.h"

#include <algorithm>

#include "analytics/ads/tk_ad_utils.h"
#include "backend/errors/error_mgr.h"
#include "data/ad_rewards/ad_rewards.h"
#include "data/ad_rewards/data_ad_rewards.h"
#include "data/ad_rewards/db_ad_rewards.h"
#include "data/config/config_values.h"
#include "data/rewards/error_code.h"
#include "data/rewards/offer_data.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/tutorial_marks.h"
#include "data/save/user_data.h"
#include "data/shop/shop.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_scroll.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/util/time_utils.h"
#include "rewards/chests/chest_animation.h"
#include "rewards/free/free_reward_reveal.h"
#include "rewards/free/popup_big_ad_rewards_guide.h"
#include "rewards/icons/item_reward.h"
#include "rewards/reveal/gacha_box_item.h"
#include "rules/claims/ad_rewards_manager.h"
#include "shop/offers/offer_popup.h"
#include "shop/purchase/take_pack.h"
#include "shop/remove_ads/popup_purchase_remove_ad.h"

namespace {

// Looked up again at each call instead of being kept, so a redraw after a claim or a reset sees
// the new level.
const DataAdRewards& RewardLadder() {
    return *DBHelper::GetGameData()->data->GetAdRewards();
}

// Zero means that the rung is claimed by ad; a row without data counts as such too.
int PriceRuby(const DBAdRewards& row) {
    return row.data ? row.data->price_ruby : 0;
}

// The grant waits for the ad, which may end after the popup has closed; the popup is redrawn only if it is still there.
Task<> ClaimLevelByAd(Ref<PopupAdRewards> popup, Shared<DBAdRewards> row) {
    // An ad that earns no reward ends the claim here: nothing is granted and the rung stays
    // claimable.
    if (!co_await TKAdUtils::ShowRewardedVideoAsync("claim_ad_reward")) co_return;
    const Shared<BaseRewardData> reward = AdRewardsManager::getInstance().ClaimLevel(*row, 0);
    FreeRewards::RefreshCurrencyHeader();
    if (popup) popup->AfterLevelClaim(row);
    co_await FreeRewards::RevealGranted(reward);
    // Reached only after the reveal has been awaited, so the check does not run while the reward
    // is still being shown.
    PopupPurchaseRemoveAd::CheckShouldShow("PopupAdRewards");
}

// The ladder starts again once its pack is bought; the popup is redrawn if it is still there.
Task<> RefreshByPurchase(Ref<PopupAdRewards> popup, Shared<DBShopItem> row, std::string location) {
    const BaseRewardResponse taken = co_await ShopPacks::TakePack(row, {});
    // Any answer but 1 leaves the ladder where it was.
    if (taken.success != 1) co_return;
    TKGameLog::LogEvent(TKGameLogCode::ad_rewards_refresh_iap_success, {{"location", location}});
    OfferPopups::ShowPurchaseSuccess({});
    if (popup) popup->RefreshData();
}

}  // namespace

void AdRewardsItem::SetReward(const Shared<DBAdRewards>& row) {
    // RefreshData passes the item's own reward as row, so from here on row may name this new copy;
    // its contents are the same either way.
    reward = ShareCopy(*row);
    txtLevel->SetText(std::to_string(row->goal));
    // A rung without rewards still shows its level, but its icon is not touched.
    if (row->rewards.empty()) return;
    ItemRewardDataConfig first = row->rewards.front().Clone();
    // The bonus amount goes into a clone, so the row keeps its base amount and a later refresh
    // does not add the bonus twice.
    first.count = first.amount = AdRewardsManager::getInstance().CalcBonusRewards(*row);
    itemReward->SetData(first);
}

void AdRewardsItem::UpdateUI() {
    // Everything goes off first, so each branch turns on only what its state needs and nothing
    // stays from the state before.
    for (const Ref<Node>& part : {noti, btnClaim, btnClaimRuby, btnClaimed, checkIcon, btnUnavailable, lockPanel})
        part->SetActive(false);
    const int level = RewardLadder().current_level;
    // With the current level at 4, goals 1 to 3 are ticked, goal 4 can be claimed, and goals from
    // 5 on are locked.
    if (reward->goal < level) {
        checkIcon->SetActive(true);
        lockPanel->SetActive(true);
    } else if (reward->goal == level) {
        const int price = PriceRuby(*reward);
        btnClaim->SetActive(price < 1);
        btnClaimRuby->SetActive(price > 0);
        if (price > 0) txtPrice->SetText(std::to_string(price));
        noti->SetActive(true);
    } else {
        lockPanel->SetActive(true);
        btnUnavailable->SetActive(true);
    }
}

void AdRewardsItem::OnClickClaim() {
    CallIfSet(onClickClaim, reward);
}

void PopupAdRewards::Show() {
    SingletonPopup::Show();
    if (!TutorialMgr::IsTutorialOpened("AdRewards")) TutorialMgr::SetTutorialOpened("AdRewards");
    // The rungs and the shop row are loaded at the first showing only; later showings just redraw
    // them, since the ladder may have moved while the popup was closed.
    if (first_load) {
        BuildRows();
        dbShopItem = DBHelper::GetShopByNameCode("RefreshAdRewards");
        m_ListBigRewards = AdRewardsManager::getInstance().GetDBAdRewardsBig(true);
        first_load = false;
    }
    UserData::CountShowPopup("AdRewards");
    UpdateUI();
}

void PopupAdRewards::OnEnable() {
    StartRoutine(DayRefresh());
}

// Sets each rung's level and reward but not its buttons: those wait for the UpdateUI call that
// follows in Show.
void PopupAdRewards::BuildRows() {
    listDBAdRewards = AdRewardsManager::getInstance().GetDBAdRewards(true);
    listRewardItem.clear();
    rewardHolder->DestroyChildren();
    for (const Shared<DBAdRewards>& row : listDBAdRewards) {
        AdRewardsItem& item = adRewardItem_Pref.Instantiate({.parent = &*rewardHolder});
        item.SetReward(row);
        item.onClickClaim = Bind(this, &PopupAdRewards::OnClaimReward);
        listRewardItem.emplace_back(item);
    }
    UpdateProgress();
}

// The bar places the current rung between the first and the last, while the text counts the rungs
// climbed: at level 4 of 10 the bar stands at 3/9 and the text reads 3/10.
void PopupAdRewards::UpdateProgress() {
    const int rows = std::ssize(listRewardItem);
    const int level = RewardLadder().current_level;
    // A single rung is either still to climb or climbed.
    progressFillbar->SetFillAmount(rows > 1 ? static_cast<float>(level - 1) / static_cast<float>(rows - 1)
                                            : static_cast<float>(level > 1));
    progressText->SetText(fmt::format("{}/{}", std::clamp(level - 1, 0, rows), rows));
    // The rung to claim is taken to be at index level - 1, which needs goals that run 1, 2, 3 in
    // list order. Once the ladder is finished, the clamp keeps the last rung in view.
    if (rows > 0) m_ScrollRect->ScrollTo(listRewardItem[std::clamp(level - 1, 0, rows - 1)]->GetNode());
    m_BtnRefreshByIAP->SetActive(level >= DBHelper::GetConfigInt("ad_rewards_level_show_refresh", 10));
}

void PopupAdRewards::UpdateBigReward() {
    if (m_ListBigRewards.empty()) return;
    m_CurrentBigReward = AdRewardsManager::getInstance().CurrentBigReward();
    const int watched = RewardLadder().ad_watched_today;
    // No chest is left for today: the bar is full, and the button is hidden so that it cannot be
    // tapped.
    if (!m_CurrentBigReward) {
        m_GachaBoxItem->SetActive(false);
        m_BigRewardProgress->SetFillAmount(1);
        m_BigRewardProgressText->SetText(fmt::format("{0}/MAX", watched));
        m_TextFullBigReward->SetActive(true);
        m_ChestButton->SetActive(false);
        return;
    }
    const int goal = m_CurrentBigReward->goal;
    m_GachaBoxItem->SetActive(true);
    if (!m_CurrentBigReward->box.empty()) m_GachaBoxItem->ShowGachaBox(m_CurrentBigReward->box);
    m_TextFullBigReward->SetActive(false);
    // A goal of zero counts as reached, which also avoids dividing by it.
    m_BigRewardProgress->SetFillAmount(goal > 0 ? std::min(1.0f, static_cast<float>(watched) / static_cast<float>(goal))
                                                : 1);
    // Ads past the goal only wait for the chest to be opened: the count stops at it.
    m_BigRewardProgressText->SetText(fmt::format("{0}/{1}", std::min(watched, goal), goal));
    m_ChestButton->SetActive(true);
    const bool open = watched >= goal;
    m_ChestNoti->SetActive(open);
    // The gold chest's idle is the livelier one: it calls for a tap.
    m_ChestSpineAnim->ShowAnim(open ? "ChestGold" : "ChestWood");
}

void PopupAdRewards::UpdateUI() {
    for (const Ref<AdRewardsItem>& item : listRewardItem) item->UpdateUI();
    UpdateProgress();
    UpdateBigReward();
}

void PopupAdRewards::AfterLevelClaim(const Shared<DBAdRewards>& row) {
    for (size_t i = 0; i < listRewardItem.size(); ++i) {
        // Matched by goal and not by pointer, because each rung holds its own copy of the row.
        if (listRewardItem[i]->reward->goal != row->goal) continue;
        // RefreshData works out the amount again; UpdateUI then sets the buttons from the level.
        listRewardItem[i]->RefreshData();
        listRewardItem[i]->UpdateUI();
        if (i + 1 < listRewardItem.size()) {
            listRewardItem[i + 1]->RefreshData();
            listRewardItem[i + 1]->UpdateUI();
        }
        break;
    }
    UpdateProgress();
    UpdateBigReward();
}

void PopupAdRewards::OnClaimReward(Shared<DBAdRewards> row) {
    // A second tap on a rung already claimed finds the ladder moved on.
    if (RewardLadder().current_level != row->goal) return;
    if (PriceRuby(*row) > 0) return ClaimByRuby(row);
    // The task goes on after this call returns, so it gets a Ref that it can test, not a bare
    // pointer.
    ClaimLevelByAd(Ref<PopupAdRewards>(*this), row);
}

void PopupAdRewards::ClaimByRuby(const Shared<DBAdRewards>& row) {
    const int price = PriceRuby(*row);
    const int64_t ruby = DBHelper::GetGameData()->ruby;
    // Holding 30 rubies against a price of 50 reports 20 missing. The difference fits an int,
    // since it is at most the price.
    if (ruby < price) {
        // The error display offers the missing rubies.
        const BaseResponse shortfall{.error_code = ErrorCode::RUBY_NOT_ENOUGH,
                                     .ruby_need = static_cast<int>(price - ruby)};
        ErrorMgr::ShowError(&shortfall);
        return;
    }
    // The price goes to ClaimLevel along with the row; nothing here takes it from the balance.
    const Shared<BaseRewardData> reward = AdRewardsManager::getInstance().ClaimLevel(*row, price);
    FreeRewards::RefreshCurrencyHeader();
    AfterLevelClaim(row);
    FreeRewards::RevealGranted(reward);
}

void PopupAdRewards::ClaimBigAdRewards() {
    const Shared<BaseRewardData> reward = AdRewardsManager::getInstance().ClaimBigReward();
    // The chest can be tapped below its goal too, so a claim that yields nothing must end quietly.
    if (!reward) return;
    FreeRewards::RefreshCurrencyHeader();
    UpdateBigReward();
    FreeRewards::RevealGranted(reward);
}

void PopupAdRewards::OnClickRefreshIAP() {
    // Logged before the row is checked, so a tap counts even when there is no pack to sell.
    TKGameLog::LogEvent(TKGameLogCode::ad_rewards_refresh_iap_click, {{"location", m_Location}});
    if (!dbShopItem) return;
    RefreshByPurchase(*this, dbShopItem, m_Location);
}

void PopupAdRewards::OnClickBigRewardGuide() {
    PopupBigAdRewardsGuide::getInstance().Show();
}

void PopupAdRewards::RefreshData() {
    // The reset has to come first, as the redraw reads the level from the save.
    AdRewardsManager::getInstance().RefreshLadder();
    UpdateUI();
}

Routine PopupAdRewards::DayRefresh() {
    while (true) {
        double left = DBHelper::GetAdRewardsTimeRemainInSeconds();
        if (left <= 1) {
            // The loop keeps ticking while StartNewDay waits, so the flag lets only the first of
            // these ticks start it.
            if (!std::exchange(m_NewDayPending, true)) StartRoutine(StartNewDay());
            left = 0;
        }
        txtTimer->SetText(MyUtils::FormatTimeSecondsSimple(static_cast<int>(left)));
        co_await RealSeconds(1);
    }
}

Routine PopupAdRewards::StartNewDay() {
    PopupLoading::Show("Loading");
    // The countdown triggers this with up to a second left, so the wait carries it past the change
    // of day before the check below.
    co_await Seconds(2);
    PopupLoading::Hide();
    // Cleared whether or not a new day is found, so a later tick can try again.
    m_NewDayPending = false;
    if (DBHelper::IsNewDailyAdRewards()) UpdateUI();
}
