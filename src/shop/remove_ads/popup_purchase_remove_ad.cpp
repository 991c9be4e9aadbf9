/*
 * Offers ad removal and tells whoever opened the popup whether it was bought. The static Show
 * stores the location and the callback, then the member Show fills the view or closes again; a tap
 * runs Buy, which awaits ClickBuy. Answers go through Continue, which empties ContinueAction, so
 * the first answer counts and later ones do nothing. A sale must therefore answer true before
 * Hide, which answers false.
 */
#include "shop/remove_ads/popup_purchase_remove_ad.h"

#include "analytics/ads/tk_ad_utils.h"
#include "analytics/log/shop_log.h"
#include "analytics/segments/user_segment_manager.h"
#include "data/config/config_values.h"
#include "data/save/progress.h"
#include "data/shop/shop.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/text/language_utils.h"
#include "rewards/claim/claim_tail.h"
#include "rewards/reveal/gacha_box_item.h"
#include "shop/catalogue/shop_utils.h"
#include "shop/offers/offer_popup.h"
#include "shop/purchase/store_purchase.h"
#include "shop/purchase/take_pack.h"

using namespace OfferViews;

namespace {

bool HasSave() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    return gameData && gameData->data;
}

}  // namespace

// False means that ad removal is owned or there is no save. True does not mean that the popup
// opened: with a step of 5, a count of 4 returns true and shows nothing, while a count of 5 goes
// back to 0 and shows it.
bool PopupPurchaseRemoveAd::CheckShouldShow(const std::string& location) {
    if (TKAdUtils::CheckRemoveAds() || !HasSave()) return false;
    DBUserProperty& progress = DBHelper::Progress();
    int step = DBHelper::GetConfigInt("step_show_remove_ad", 5);
    // A configured 1, 0 or negative step becomes 3, while 2 is kept.
    if (step < 2) step = 3;
    if (UserSegmentManager::getInstance().GetUserSegmentMonetizeAction().m_Focus_RemoveAds)
        step = DBHelper::GetConfigInt("step_show_remove_ad_spam", 3);
    if (progress.ad_watched_for_show_remove_ad < step) return true;
    progress.ad_watched_for_show_remove_ad = 0;
    ++progress.total_remove_ads_show;
    DBHelper::SaveProgress();
    Show(location);
    return true;
}

void PopupPurchaseRemoveAd::Show(const std::string& location, Action<bool> continueAction) {
    PopupPurchaseRemoveAd& popup = getInstance();
    popup.m_Location = location;
    // Set before Show, which may close at once when there is nothing to sell; Hide then still
    // answers the caller with false.
    popup.ContinueAction = std::move(continueAction);
    popup.Show();
}

// Waits for the first answer from Continue. After a sale that comes before the success message and
// the reveal, so the caller does not wait for those.
Task<bool> PopupPurchaseRemoveAd::ShowAsync(std::string location) {
    const Completion<bool> done;
    Show(location, [done](bool taken) { done.Complete(taken); });
    co_return co_await done.GetTask();
}

void PopupPurchaseRemoveAd::Show() {
    if (TKAdUtils::CheckRemoveAds() || !HasSave()) return Hide();
    SingletonPopup::Show();
    UpdateGachaBoxUI(*DBHelper::GetGameData());
    // UpdateGachaBoxUI has just looked both rows up; if either is missing there is nothing to
    // sell.
    if (!dbShopItem || !m_BaseItem) return Hide();
    SetText(m_TextDesc,
            LanguageUtils::GetLocalizeShort(m_Location == "Interstitial" ? "remove_ads_info_2" : "remove_ads_info",
                                            LanguageCategory::Shop));
    TKGameLog::LogEvent(TKGameLogCode::remove_ads_show_popup, {{"location", m_Location}});
    DBHelper::SaveProgress();
}

void PopupPurchaseRemoveAd::Hide() {
    SingletonPopup::Hide();
    Continue(false);
}

void PopupPurchaseRemoveAd::Continue(bool taken) {
    // The field is emptied before the call, so a callback that opens this popup again does not
    // have its new action wiped.
    const Action<bool> next = std::exchange(ContinueAction, {});
    CallIfSet(next, taken);
}

void PopupPurchaseRemoveAd::UpdateGachaBoxUI(const DBGameData&) {
    m_BaseItem = DBHelper::GetShopByNameCode("RemoveAds");
    dbShopItem = TKAdUtils::GetRemoveAdShopItem();
    // The tag follows the row's name_code, not a comparison of prices: RemoveAds_Reduce50 shows
    // "-50%", RemoveAds_Reduce25 shows "-25%", and another row hides it.
    const bool half = dbShopItem && dbShopItem->name_code == "RemoveAds_Reduce50";
    const bool quarter = dbShopItem && dbShopItem->name_code == "RemoveAds_Reduce25";
    ShowIf(m_SaleTag, half || quarter);
    SetText(m_TextReduce, half ? "-50%" : quarter ? "-25%" : "");
    if (!dbShopItem || !m_BaseItem) return;
    if (m_GachaBoxItem) m_GachaBoxItem->ShowGachaBox(dbShopItem->box);
    SetText(txtPrice, StorePurchase::PriceLabel(*dbShopItem));
}

void PopupPurchaseRemoveAd::OnClickBuy() {
    if (!m_Buying) Buy();
}

Task<> PopupPurchaseRemoveAd::Buy() {
    // Stays set through the store's sheet and the reveal, so further taps start no second sale.
    m_Buying = true;
    const bool taken = co_await ClickBuy(dbShopItem);
    m_Buying = false;
    // Answers false for the refusals that leave the popup open, a missing row or a price not in
    // "usd". After a sale ClickBuy has already answered.
    Continue(taken);
}

Task<bool> PopupPurchaseRemoveAd::ClickBuy(Shared<DBShopItem> item) {
    TKGameLog::LogEvent(TKGameLogCode::remove_ads_click_purchase, {{"location", m_Location}});
    if (!item) co_return false;
    TKGameLog::LogShopItemClick(*item);
    // TakePack charges money without checking the unit, so the check belongs here.
    if (ShopUtils::GetChestStatus(*item).price_unit != "usd") co_return false;
    const BaseRewardResponse taken = co_await ShopPacks::TakePack(item, {});
    if (taken.success != 1) {
        Hide();
        co_return false;
    }
    // Set before the event is posted, because PopupInterRewards reads it on receipt. TakePack
    // wrote the save before this change, hence the second write.
    TKAdUtils::SetRemoveAds(true);
    DBHelper::PersitGameData();
    MessageBus::Post(GameEvent::UPDATE_MONEY);
    TKGameLog::LogEvent(TKGameLogCode::remove_ads_purchase_success, {{"location", m_Location}});
    MessageBus::Post(GameEvent::EVENT_BUY_REMOVE_AD);
    // The purchase answers before the popup closes, so that the interstitial that waits is skipped.
    Continue(true);
    Hide();
    // What was bought is saved already; the reveal follows the success message rather than covering it.
    co_await OfferPopups::ShowPurchaseSuccessAsync();
    co_await ClaimTail::Finish(taken.data, {});
    co_return true;
}
