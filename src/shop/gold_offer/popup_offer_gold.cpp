/*
 * Shows the gold offer picked by OfferGoldUtils and sells it. TriggerOffer limits how often it
 * opens by itself, Show takes a snapshot of the current pack and its shop row, and UpdateUI draws
 * from that row. Buy then runs the purchase, the count, the save, the reveal and the removal of
 * the pack, in that order.
 */
#include "shop/gold_offer/popup_offer_gold.h"

#include "analytics/log/shop_log.h"
#include "data/config/config_values.h"
#include "data/offers/offer_timers.h"
#include "data/rewards/base_reward_data.h"
#include "data/save/progress.h"
#include "data/shop/shop_item.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/time/my_time_manager.h"
#include "rewards/claim/claim_tail.h"
#include "rewards/reveal/gacha_box_item.h"
#include "shop/catalogue/shop_utils.h"
#include "shop/gold_offer/offer_gold_utils.h"
#include "shop/purchase/store_purchase.h"
#include "shop/purchase/take_pack.h"

using namespace OfferViews;

bool PopupOfferGold::TriggerOffer() {
    if (!OfferGoldUtils::CanShowOfferGold()) return false;
    const DateTime now = MyTimeManager::Now();
    const std::optional<DateTime> last = DBHelper::GetOfferPopupTime(OfferGoldUtils::kKey);
    // With the default of 10, an offer shown 9 minutes ago is refused, while one that has no
    // recorded time opens at once.
    if (last && (now - *last).TotalMinutes() < DBHelper::GetConfigInt("offer_gold_interval", 10)) return false;
    getInstance().Show();
    // The time is recorded only when the popup was asked to show, so a refused attempt does not
    // push the next one back.
    DBHelper::SetOfferPopupTime(OfferGoldUtils::kKey, now);
    DBHelper::SaveProgress();
    return true;
}

std::string PopupOfferGold::Location() const {
    return "offer_gold_" + std::to_string(m_currentGoldOfferPack);
}

void PopupOfferGold::Show(bool ingame, Action<> onBuyOffer, Action<> onCloseOffer) {
    // The two callbacks are passed on only by BeginShowing, so a Show refused here or below leaves
    // them uncalled.
    if (!OfferGoldUtils::CanShowOfferGold()) return CloseNow();
    m_currentGoldOfferPack = OfferGoldUtils::GetCurrentOfferGoldPack();
    _shopItem = OfferGoldUtils::GetShopItem();
    // UpdateUI reads the row's data without a test of its own and relies on this one.
    if (!_shopItem || !_shopItem->data) return CloseNow();
    BeginShowing(_shopItem->name_code, ingame, std::move(onBuyOffer), std::move(onCloseOffer));
    UpdateUI();
    TKGameLog::LogOfferShow(_shopItem->name_code);
    TKGameLog::LogEvent(TKGameLogCode::offer_gold_show_popup, {{"location", Location()}});
}

void PopupOfferGold::UpdateUI() {
    if (!_shopItem) return;
    if (gachaBoxItem) gachaBoxItem->ShowGachaBox(_shopItem->box);
    SetText(txtMultiple, MultipleText(_shopItem->data->multiple));
    SetText(txtTimeLeft, OfferGoldUtils::GetTimeRemainDisplay());
    SetText(txtPrice, StorePurchase::PriceLabel(*_shopItem));
}

void PopupOfferGold::ClickBuy() {
    // A second tap while the first purchase runs buys nothing.
    if (_shopItem && !m_Buying) Buy();
}

Task<> PopupOfferGold::Buy() {
    // A copy of the ref keeps the same row through the waits, even if another Show changes
    // _shopItem.
    const Shared<DBShopItem> row = _shopItem;
    TKGameLog::LogEvent(TKGameLogCode::offer_gold_click_purchase, {{"location", Location()}});
    TKGameLog::LogShopItemClick(*row);
    // Only rows priced in "usd" go on to the purchase; for others the tap is logged and nothing
    // more happens.
    if (ShopUtils::GetChestStatus(*row).price_unit != "usd") co_return;
    // Set before the first wait, which is what makes ClickBuy ignore further taps.
    m_Buying = true;
    const BaseRewardResponse taken = co_await ShopPacks::TakePack(row, {});
    m_Buying = false;
    if (taken.success != 1) {
        CloseNow();
        co_return;
    }
    TKGameLog::LogEvent(TKGameLogCode::offer_gold_purchase_success, {{"location", Location()}});
    // Counted on disk at once, so that a pack for one purchase is never sold twice.
    OfferGoldUtils::SetCurrentBuyCount(OfferGoldUtils::GetCurrentBuyCount() + 1);
    DBHelper::PersitGameData();
    co_await ClaimTail::Finish(taken.data, {});
    // The pack goes after the reveal, but the count already guards the offer: with a limit of 1,
    // the step from 0 to 1 makes CheckShouldShow refuse.
    OfferGoldUtils::RemoveOfferGoldPack();
    DBHelper::SaveProgress();
    CloseNow();
}
