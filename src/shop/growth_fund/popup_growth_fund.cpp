/*
 * Runs the growth fund's ladder: it builds one item for each fund row, shows what can be claimed
 * on the free and the two paid tracks, and handles claims, repeat claims after an ad and fund
 * purchases. Items grant nothing themselves; a tap calls back into the popup, which asks the
 * rules, then redraws the ladder and posts events. The popup also tracks m_MinItemShouldFocus, the
 * index of the rung to scroll to, which claims move forward and redraws may pull back.
 */
#include "shop/growth_fund/popup_growth_fund.h"

#include "analytics/ads/tk_ad_utils.h"
#include "backend/errors/error_mgr.h"
#include "data/config/game_config_manager.h"
#include "data/save/game_data.h"
#include "engine/scene/message_bus.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_scroll.h"
#include "foundation/events/game_event.h"
#include "foundation/loaders/templates.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/popups/popup_message.h"
#include "foundation/text/language_utils.h"
#include "rewards/claim/claim_tail.h"
#include "rewards/ladder/ladder_cell.h"
#include "rules/claims/pass_claims.h"
#include "rules/shop/growth_fund_utils.h"
#include "shop/purchase/store_purchase.h"
#include "shop/purchase/take_pack.h"

namespace {

constexpr float kGrowSeconds = 0.1f;
// Each rung starts this much after the one before: the fourth starts at 0.15 s and is full size at
// 0.25 s.
constexpr float kGrowStagger = 0.05f;

bool ReclaimOn() {
    return GameConfigManager::getInstance().CF_GF_RECLAIM_AD;
}

// A type that is neither paid fund falls back to the free track.
const RewardList& FundTrack(const DBGrowthFund& fund, GrowthFundType type) {
    return type == GrowthFundType::Fund1   ? fund.reward_fund1
           : type == GrowthFundType::Fund2 ? fund.reward_fund2
                                           : fund.reward_free;
}

}  // namespace

void GrowthFundRewardItem::SetGF(Shared<DBGrowthFund> fund) {
    row = std::move(fund);
    UpdateUI();
}

void GrowthFundRewardItem::UpdateUI() {
    if (!row) return;
    // These arrays are indexed by the enum's number, so GrowthFundType must keep the order Free,
    // Fund1, Fund2 from 0. ClickReward relies on the same order.
    bool* claims[] = {&canClaimFree, &canClaimFund1, &canClaimFund2};
    bool* reclaims[] = {&canReClaimFree, &canReClaimFund1, &canReClaimFund2};
    const bool reached = GrowthFundUtils::OnEnableReward(*row);
    for (const GrowthFundType type : EnumValues<GrowthFundType>()) {
        const int track = static_cast<int>(type);
        const RewardList& list = FundTrack(*row, type);
        // A track without rewards is hidden and its flags are cleared before the loop moves on, so
        // nothing from an earlier row stays claimable.
        ShowTrack(track, !list.empty());
        *claims[track] = *reclaims[track] = false;
        if (list.empty()) continue;
        // A cell shows one reward, the first of the list.
        cells[track]->ShowReward(list.front());
        *claims[track] = GrowthFundUtils::CanClaim(*row, type);
        *reclaims[track] = ReclaimOn() && GrowthFundUtils::CanReClaim(*row, type);
        // A cell is locked while its track is not bought or the rung is not reached, so a bought
        // fund still shows locks on the rungs ahead.
        cells[track]->ShowMarks({.claimed = GrowthFundUtils::IsClaim(*row, type),
                                 .reclaimOn = ReclaimOn(),
                                 .reclaimed = GrowthFundUtils::IsReClaim(*row, type),
                                 .locked = !GrowthFundUtils::IsPurchasedGF(type) || !reached,
                                 .claimable = *claims[track]});
    }
    ShowBadge(fmt::format("{}", row->level), reached ? LadderBadge::Reached : LadderBadge::Ahead);
}

// Works from the flags of the last UpdateUI. The first claim goes before the repeat one, and a tap
// on a track with neither does nothing.
void GrowthFundRewardItem::ClickReward(GrowthFundType type) {
    const bool claims[] = {canClaimFree, canClaimFund1, canClaimFund2};
    const bool reclaims[] = {canReClaimFree, canReClaimFund1, canReClaimFund2};
    const int track = static_cast<int>(type);
    if (!row || track < 0 || track >= kTracks) return;
    if (claims[track]) {
        CallIfSet(ClaimRewardAction, row, type);
    } else if (ReclaimOn() && reclaims[track]) {
        CallIfSet(ClaimAdRewardAction, row, type);
    }
}

// The popup uses this to choose the rung to scroll to. Repeat claims count only while the ad
// option is on.
bool GrowthFundRewardItem::HasSomethingToDo() const {
    return canClaimFree || canClaimFund1 || canClaimFund2 ||
           (ReclaimOn() && (canReClaimFree || canReClaimFund1 || canReClaimFund2));
}

void PopupGrowthFund::OnCreate() {
    // An instance that fails to claim the singleton's place must not bind the back button.
    if (!ClaimInstance(*this)) return;
    BindBackPress();
}

void PopupGrowthFund::Show() {
    SingletonPopup::Show();
    // The price labels are used without a null test, so the template has to fill both refs.
    txtPrice1->SetText(StorePurchase::PriceLabel(
        OfflineLogic::GFPriceUsd(GrowthFundUtils::GetGrowthFundIapId(GrowthFundType::Fund1))));
    txtPrice2->SetText(StorePurchase::PriceLabel(
        OfflineLogic::GFPriceUsd(GrowthFundUtils::GetGrowthFundIapId(GrowthFundType::Fund2))));
    InitPopup();
    MessageBus::Post(GameConstants::GameEvent::UPDATE_MONEY);
}

void PopupGrowthFund::InitPopup() {
    // The rungs are built on the first Show and reused later; the two updates at the end run each
    // time.
    if (!initialized) {
        // The bar stands in the same holder as the rows.
        for (const Ref<GrowthFundRewardItem>& item : listItems)
            if (item) item->GetNode().Destroy();
        // The refs of the destroyed rows must go too, since listItems is matched to the fund table
        // by index.
        listItems.clear();
        const Prefab<GrowthFundRewardItem> prefab =
            GameUtils::LoadPrefabUI("GrowthFundRewardItem", GrowthFundRewardItem::kTemplate).As<GrowthFundRewardItem>();
        // The rungs grow in one after another, from the first.
        float delay = 0;
        for (const auto& fund : DBHelper::GetListDBGrowthFund()) {
            GrowthFundRewardItem& item = prefab.Instantiate({.parent = &*holder});
            item.GetNode().SetName(fmt::format("GrowthFundItem_{}", fund->fundId));
            Wire(item, fund);
            listItems.emplace_back(item);
            // Starts at nothing so that the tween below can grow the rung in.
            item.GetNode().SetLocalScale(0);
            Tweens::Scale(item.GetNode(), 1, kGrowSeconds).SetDelay(delay).InRealTime();
            delay += kGrowStagger;
        }
        initialized = true;
    }
    UpdateItemList();
    UpdateGFStatus();
}

// Runs when a rung is made and again on each UpdateItemList, so the repeat-claim action follows
// the current setting. SetGF comes last and redraws the item.
void PopupGrowthFund::Wire(GrowthFundRewardItem& item, const Shared<DBGrowthFund>& fund) {
    item.ClaimRewardAction = Bind(this, &PopupGrowthFund::ClickClaim);
    item.ClaimAdRewardAction =
        ReclaimOn() ? Bind(this, &PopupGrowthFund::ClickClaimAd) : Action<Shared<DBGrowthFund>, GrowthFundType>();
    item.SetGF(fund);
}

void PopupGrowthFund::UpdateItemList() {
    // Focus starts at the reached level and drops to the lowest rung with something to do. At
    // level 7 with rewards waiting at indexes 2 and 5 it ends at 2.
    m_MinItemShouldFocus = DBHelper::GetCurrentGrowthLevel();
    const auto funds = DBHelper::GetListDBGrowthFund();
    // Bounded by both lists, as the rungs were built earlier and the fund table is read anew here.
    for (int i = 0; i < std::ssize(listItems) && i < std::ssize(funds); ++i) {
        Wire(*listItems[i], funds[i]);
        if (listItems[i]->HasSomethingToDo() && i < m_MinItemShouldFocus) m_MinItemShouldFocus = i;
    }
}

// Redraws the rungs and can only lower the focus; moving it forward is left to Claim.
void PopupGrowthFund::UpdateReward() {
    for (int i = 0; i < std::ssize(listItems); ++i) {
        listItems[i]->UpdateUI();
        if (listItems[i]->HasSomethingToDo() && i < m_MinItemShouldFocus) m_MinItemShouldFocus = i;
    }
}

void PopupGrowthFund::UpdateProgressBar() {
    UiRect& bar = UiRect::Of(*bpProgressBar);
    const int reached = DBHelper::GetCurrentGrowthLevel();
    // The bar covers the reached rungs without the gap after the last one: level 3 gives three
    // pitches less one gap. At level 0 the result would be negative, so it is held at 0.
    bar.SetSize({bar.Size().x,
                 std::max(0.0f, LadderLayout::kRungPitch * static_cast<float>(reached) - LadderLayout::kRungGap)});
    if (listItems.empty()) return;
    const float target = LadderLayout::ScrollTarget(m_MinItemShouldFocus, static_cast<int>(listItems.size()));
    // The tween holds its own ref to the scroll and tests it at each step, in case the scroll goes
    // before the half second is over.
    Tweens::Value(*this, m_ScrollRect->VerticalPosition(), target, 0.5f, [scroll = m_ScrollRect](float position) {
        if (scroll) scroll->SetVerticalPosition(position);
    }).InRealTime();
}

void PopupGrowthFund::UpdateGFStatus() {
    // Must come before the progress bar, whose scroll target is the focus that this call may
    // lower.
    UpdateReward();
    UpdateProgressBar();
    btnBuyFund1->SetActive(!GrowthFundUtils::IsPurchasedGF(GrowthFundType::Fund1));
    btnBuyFund2->SetActive(!GrowthFundUtils::IsPurchasedGF(GrowthFundType::Fund2));
    txtFund1Title->SetActive(GrowthFundUtils::IsPurchasedGF(GrowthFundType::Fund1));
    txtFund2Title->SetActive(GrowthFundUtils::IsPurchasedGF(GrowthFundType::Fund2));
}

void PopupGrowthFund::ClickClaim(Shared<DBGrowthFund> fund, GrowthFundType type) {
    Claim(std::move(fund), type, false);
}

void PopupGrowthFund::ClickClaimAd(Shared<DBGrowthFund> fund, GrowthFundType type) {
    Claim(std::move(fund), type, true);
}

// Serves both rounds, with `again` choosing the repeat claim. The row is taken by value, so the
// coroutine keeps it alive across its waits.
Task<> PopupGrowthFund::Claim(Shared<DBGrowthFund> fund, GrowthFundType type, bool again) {
    // An ad that does not report success ends the claim before anything is granted. A first claim
    // skips the ad.
    if (again && !co_await TKAdUtils::ShowRewardedVideoAsync("bp_reclaim_ad")) co_return;
    const BaseRewardResponse response =
        again ? OfflineLogic::ReClaimGFReward(*fund, type) : OfflineLogic::ClaimGFReward(*fund, type);
    if (response.success != 1) co_return;
    // Shows the new marks before the reveal, so the rung no longer offers the reward just taken.
    UpdateGFStatus();
    TKGameLog::LogEvent(again ? TKGameLogCode::growth_fund_reclaim : TKGameLogCode::growth_fund_claim,
                        {{"level", std::to_string(fund->level)}, {"claim_type", std::string(EnumName(type))}});
    co_await ClaimTail::Finish(response.data, {});
    // Moves on when the focused rung is finished: from 2 to 3, say. The bounds test is needed
    // because the focus can equal the number of rungs, and the refresh below can still pull it
    // back to an earlier rung with a reward.
    if (m_MinItemShouldFocus >= 0 && m_MinItemShouldFocus < std::ssize(listItems) &&
        !listItems[m_MinItemShouldFocus]->HasSomethingToDo())
        ++m_MinItemShouldFocus;
    UpdateGFStatus();
    MessageBus::Post(GameConstants::GameEvent::UPDATE_MONEY);
    MessageBus::Post(GameConstants::GameEvent::UPDATE_GROWTH_FUND);
}

Task<> PopupGrowthFund::ClickPurchaseFund(GrowthFundType type) {
    const std::string iap = GrowthFundUtils::GetGrowthFundIapId(type);
    // Refuses while a purchase is running, when the fund is already owned, and when the type has
    // no product id.
    if (m_Buying || GrowthFundUtils::IsPurchasedGF(type) || iap.empty()) co_return;
    // Set before the wait on the store, so a second tap stops at the test above. It is cleared on
    // both outcomes, which lets the player try again after a purchase that did not go through.
    m_Buying = true;
    const LogParams params = {{"level", std::to_string(DBHelper::GetGameData()->level)}, {"iap_id", iap}};
    TKGameLog::LogEvent(TKGameLogCode::growth_fund_click_purchase, params);
    const std::optional<PurchaseItemData> purchase =
        co_await ShopPacks::TakeProduct(iap, OfflineLogic::GFPriceUsd(iap), "growth_fund");
    // No purchase data means nothing was bought, so the fund is left unmarked and no error is
    // shown here.
    if (!purchase) {
        m_Buying = false;
        co_return;
    }
    // The fund is recorded in the same save as the purchase's record, so that a fund paid for is never lost.
    const Shared<DBGameData> game = DBHelper::GetGameData();
    GrowthFundUtils::SetPurchaseGF(type, true, game.Get());
    const BaseResponse response = OfflineLogic::PurchaseGFFund(*purchase);
    m_Buying = false;
    if (response.success != 1) {
        ErrorMgr::ShowError(&response);
        co_return;
    }
    // Swaps the buy button for the "owned" text and opens the rewards of the rungs already reached
    // on that track.
    UpdateGFStatus();
    MessageBus::Post(GameConstants::GameEvent::UPDATE_MONEY);
    MessageBus::Post(GameConstants::GameEvent::UPDATE_GROWTH_FUND);
    PopupMessage::Show(LanguageUtils::GetPurchaseSuccessMsg(), "", "OK", {});
}
