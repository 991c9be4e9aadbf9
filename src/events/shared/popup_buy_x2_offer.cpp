/*
 * Shows a double offer described by its caller and sells the shop pack behind it. Show stores the
 * offer and fills the popup from it; a tap passes the guards in OnClickBuy, then Buy runs as a
 * coroutine through the store and the grant of the reward. Ownership is marked and saved before
 * the success message and the caller's callback. m_Buying is set from the store call to the end of
 * the grant, so a second tap in that time is logged and goes no further.
 */
#include "events/shared/popup_buy_x2_offer.h"

#include "analytics/log/shop_log.h"
#include "backend/errors/error_mgr.h"
#include "data/save/game_data.h"
#include "data/shop/shop.h"
#include "data/shop/shop_item.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/loaders/images.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/popup_message.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/simple_log.h"
#include "rules/shop/shop_purchase.h"
#include "shop/purchase/store_purchase.h"

void PopupBuyX2Offer::Show(X2Offer offer, Action<bool> onBuySuccess) {
    m_Offer = std::move(offer);
    m_OnBuySuccess = std::move(onBuySuccess);
    // An offer without an isOwned function counts as not owned.
    if (m_Offer.isOwned && m_Offer.isOwned()) {
        Hide();
        return;
    }
    SingletonPopup::Show();
    SimpleLog::Log("Buy X2 offer: popup show from " + m_Offer.location);
    dbShopItem = DBHelper::GetShopByNameCode(m_Offer.shopItem);
    txtTitle->SetText(m_Offer.title);
    txtDesc->SetText(m_Offer.desc);
    if (!m_Offer.icon.empty()) mainIconImg->SetSprite(GameUtils::LoadImage(m_Offer.icon, m_Offer.icon));
    if (dbShopItem) txtPrice->SetText(StorePurchase::PriceLabel(*dbShopItem));
    TKGameLog::LogEvent(m_Offer.showEvent, {{"location", m_Offer.location}});
}

void PopupBuyX2Offer::OnClickBuy() {
    TKGameLog::LogEvent(m_Offer.clickEvent, {{"location", m_Offer.location}});
    // A missing row or one with another name code stops here, which lets Buy use dbShopItem
    // without a null test.
    if (m_Buying || !dbShopItem || dbShopItem->name_code != m_Offer.shopItem) return;
    TKGameLog::LogShopItemClick(*dbShopItem);
    Buy();
}

Task<> PopupBuyX2Offer::Buy() {
    if (!dbShopItem->data || dbShopItem->data->price_unit != "usd") co_return;
    // The popup may have stood open for a while, so ownership and the event's end are tested at
    // the tap as well.
    if (m_Offer.isOwned && m_Offer.isOwned()) co_return;
    if (m_Offer.isOpen && !m_Offer.isOpen()) {
        Hide();
        co_return;
    }
    m_Buying = true;
    // A copy, since another Show may replace dbShopItem while the store is awaited.
    const DBShopItem row = *dbShopItem;
    const std::optional<PurchaseItemData> purchase = co_await StorePurchase::Buy(row, "shop");
    // Without a purchase the popup stays open and buy can be tapped again.
    if (!purchase) {
        m_Buying = false;
        co_return;
    }
    PopupLoading::Show("Loading");
    const BaseRewardResponse granted = co_await OfflineLogic::PurchaseShopItem(*purchase, row, false, 1);
    PopupLoading::Hide();
    m_Buying = false;
    if (granted.success != 1) {
        ErrorMgr::ShowError(&granted);
        Hide();
        co_return;
    }
    if (m_Offer.markOwned) m_Offer.markOwned();
    DBHelper::PersitGameData();
    TKGameLog::LogEvent(m_Offer.successEvent, {{"location", m_Offer.location}});
    PopupMessage::Show(LanguageUtils::GetPurchaseSuccessMsg(), "", "OK", {});
    // Logged as a shop purchase, not an offer's.
    TKGameLog::LogShopBuyItem(row, row.data->price, row.data->price_unit);
    TKGameLog::LogShopPurchase(row.name_code);
    OnBuySuccess();
}

void PopupBuyX2Offer::OnBuySuccess() {
    CallIfSet(m_OnBuySuccess, true);
    Hide();
}
