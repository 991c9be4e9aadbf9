/*
 * Runs the merge offer from its showing to the grants after a purchase. CheckShow puts the offer's
 * conditions and a waiting time in front of TryToShow, which by itself needs only a worn weapon
 * with a row. Show stores the weapon, its row, its rarity and the bundle together, and the
 * drawing, the countdown and the purchase work from those fields. Buy takes the pack first, claims
 * the bundle second and then presents both results as one.
 */
#include "shop/merge_offer/popup_offer_merge.h"

#include "analytics/log/shop_log.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/config/config_values.h"
#include "data/enums/item_rarity.h"
#include "data/offers/offer_timers.h"
#include "data/rewards/base_reward_data.h"
#include "data/rewards/item_reward_data.h"
#include "data/save/progress.h"
#include "data/shop/shop_item.h"
#include "foundation/events/game_event.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/call_func_delay.h"
#include "rewards/claim/claim_tail.h"
#include "rewards/icons/item_reward.h"
#include "rewards/reveal/gacha_box_item.h"
#include "shop/catalogue/shop_utils.h"
#include "shop/merge_offer/offer_merge_utils.h"
#include "shop/purchase/store_purchase.h"
#include "shop/purchase/take_pack.h"

using namespace OfferViews;

namespace {

void ShowWeapon(const Ref<ItemReward>& icon, const DBPlayerEquipmentItem& weapon, int rarity) {
    if (icon) icon->SetData(OfferMergeUtils::WeaponEntry(weapon, rarity));
}

}  // namespace

bool PopupOfferMerge::CheckShow() {
    if (!OfferMergeUtils::CheckShouldShow()) return false;
    const std::optional<DateTime> last = DBHelper::GetOfferPopupTime(OfferMergeUtils::kKey);
    // The wait has to be exceeded: with 30 configured, a gap of exactly 30 minutes still holds the
    // offer back. Without an earlier stamp there is no wait.
    if (last &&
        (MyTimeManager::Now() - *last).TotalMinutes() <= DBHelper::GetConfigInt("minute_between_2_offer_merge", 30))
        return false;
    return TryToShow();
}

bool PopupOfferMerge::TryToShow() {
    const Shared<DBPlayerEquipmentItem> weapon = OfferMergeUtils::GetCurOfferEquipment();
    if (!weapon) return false;
    const DateTime now = MyTimeManager::Now();
    // The stamp is written only after a showing that succeeded, so a weapon without a row does not
    // start the waiting time. It carries the time read before the popup opened.
    if (!getInstance().Show(weapon)) return false;
    DBHelper::SetOfferPopupTime(OfferMergeUtils::kKey, now);
    DBHelper::SaveProgress();
    return true;
}

std::string PopupOfferMerge::Location() const {
    // Reads the stored rarity, so Show has to set m_CurrentItemRarity before it logs the location.
    return "offer_merge_" + EnumName(static_cast<ItemRarity>(m_CurrentItemRarity));
}

bool PopupOfferMerge::Show(const Shared<DBPlayerEquipmentItem>& currentEquipment, Action<> onBuyOffer,
                           Action<> onCloseOffer) {
    m_CurrentEquipment = currentEquipment;
    // No weapon and no row for its rarity end the same way: the popup closes itself and the caller
    // gets false, before the rarity and the bundle are replaced.
    _shopItem = currentEquipment ? OfferMergeUtils::GetShopItem(currentEquipment->rarity) : nullptr;
    if (!_shopItem || !_shopItem->data) {
        CloseNow();
        return false;
    }
    m_CurrentItemRarity = currentEquipment->rarity;
    m_CurrentRewardOfferData = OfferMergeUtils::GetMergeBundle(*currentEquipment);
    BeginShowing(_shopItem->name_code, false, std::move(onBuyOffer), std::move(onCloseOffer));
    // Comes after BeginShowing because UpdateTime, which UpdateUI calls last, returns at once
    // while the popup is not showing.
    UpdateUI();
    TKGameLog::LogOfferShow(_shopItem->name_code);
    TKGameLog::LogEvent(TKGameLogCode::offer_merge_show_popup, {{"location", Location()}});
    SetText(txtPrice, StorePurchase::PriceLabel(*_shopItem));
    return true;
}

void PopupOfferMerge::Show() {
    Show(OfferMergeUtils::GetCurOfferEquipment());
}

void PopupOfferMerge::UpdateUI() {
    if (!_shopItem || !m_CurrentEquipment) return;
    if (gachaBoxItem_Extra) gachaBoxItem_Extra->ShowGachaBox(_shopItem->box);
    if (m_CurrentRewardHolder) m_CurrentRewardHolder->ShowOfferData(m_CurrentRewardOfferData);
    ShowWeapon(m_GuideLine_Item1, *m_CurrentEquipment, m_CurrentItemRarity);
    ShowWeapon(m_GuideLine_Item2, *m_CurrentEquipment, m_CurrentItemRarity);
    // The result is the same weapon one rarity up: for a stored rarity of 4 the guide shows 4, 4
    // and 5.
    ShowWeapon(m_GuideLine_ItemResult, *m_CurrentEquipment, m_CurrentItemRarity + 1);
    UpdateTime();
}

void PopupOfferMerge::UpdateTime() {
    if (!IsShowing()) return;
    SetText(txtTimeLeft, OfferMergeUtils::GetTimeRemainDisplay(m_CurrentItemRarity, false));
    // Each call takes a new number, and its callback goes on only while that number is the latest.
    // If UpdateUI runs twice, the callbacks hold 1 and 2; the first finds 2 and stops, so a single
    // countdown stays alive. It ends by itself once the popup is no longer showing.
    CallFuncDelay::CallFunc(60, true, Bind(this, [this, countdown = ++m_Countdowns] {
                                if (countdown == m_Countdowns) UpdateTime();
                            }));
}

void PopupOfferMerge::ClickBuy() {
    // A tap during a running purchase is dropped, and Buy relies on this check for its row, which
    // it dereferences straight away.
    if (_shopItem && !m_Buying) Buy();
}

Task<> PopupOfferMerge::Buy() {
    // Local handles keep the row and the weapon alive and unchanged across the awaits, even if the
    // popup is given another weapon meanwhile.
    const Shared<DBShopItem> row = _shopItem;
    const Shared<DBPlayerEquipmentItem> weapon = m_CurrentEquipment;
    TKGameLog::LogEvent(TKGameLogCode::offer_merge_click_purchase, {{"location", Location()}});
    TKGameLog::LogShopItemClick(*row);
    // Rows priced in any other unit stop here, with the click logged but nothing bought and
    // m_Buying still false.
    if (ShopUtils::GetChestStatus(*row).price_unit != "usd") co_return;
    m_Buying = true;
    const BaseRewardResponse taken = co_await ShopPacks::TakePack(row, {});
    if (taken.success != 1) {
        // Every way out after the flag is raised has to lower it, or ClickBuy would ignore all
        // later taps on this popup.
        m_Buying = false;
        CloseNow();
        co_return;
    }
    TKGameLog::LogEvent(TKGameLogCode::offer_merge_purchase_success, {{"location", Location()}});
    // The pack granted the row's box and counted the buy; this grant adds only the two copies and the revive.
    const Shared<BaseRewardData> copies =
        co_await ClaimTail::Claim({.location = "level_down",
                                   .customData = {{"item_name_code", weapon->e_name_code},
                                                  {"item_id", weapon->uid},
                                                  {"item_level", std::to_string(weapon->level)},
                                                  {"item_rarity", std::to_string(weapon->rarity)}},
                                   .bundle = m_CurrentRewardOfferData,
                                   .reveal = false});
    // The copies are added to a copy of the pack's reward, which leaves the response as it was; a
    // pack that returned no data starts from an empty reward.
    auto both = taken.data ? ShareCopy(*taken.data) : MakeShared<BaseRewardData>();
    both->AddReward(copies);
    // The claim above ran with its reveal off, so this one call presents the box and the copies
    // together.
    co_await ClaimTail::Finish(both, {});
    m_Buying = false;
    MessageBus::Post(GameEvent::EVENT_RELOAD_EQUIPMENT, {}, {{"reloadEquipment", true}});
    CloseNow();
}
