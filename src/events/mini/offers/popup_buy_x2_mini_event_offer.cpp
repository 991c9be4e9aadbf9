/*
 * Sells the x2 pack of one mini event for money. Show loads the pack's row and icon when the event
 * changes, and a tap on buy starts a coroutine that waits for the purchase. Success then marks the
 * offer, saves, tells the caller and closes.
 */
#include "events/mini/offers/popup_buy_x2_mini_event_offer.h"

#include "analytics/tk_game_log.h"
#include "data/save/game_data.h"
#include "data/shop/shop.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "events/mini/mini_event_offers.h"
#include "events/mini/mini_event_utils.h"
#include "foundation/loaders/images.h"
#include "foundation/popups/popup_message.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"
#include "shop/purchase/take_pack.h"

void PopupBuyX2MiniEventOffer::Show(MiniEventType eventType, Action<bool> onBuySuccess) {
    // An owned offer closes the popup without calling onBuySuccess.
    if (MiniEventUtils::IsBoughtX2MiniEventOffer(eventType)) return Hide();
    // type starts as Monopoly, so without first_load a first opening for Monopoly would skip
    // InitPopup and have no shop row.
    if (eventType != type || first_load) {
        type = eventType;
        InitPopup();
        first_load = false;
    }
    type = eventType;
    m_OnBuySuccess = std::move(onBuySuccess);
    SingletonPopup::Show();
    UpdateUI();
    TKGameLog::LogEvent("mini_event_x2_offer_open", {{"location", EnumName(type)}});
}

// A pack not found in the shop leaves dbShopItem null: the icon and the price are then not
// updated, and a tap on buy is logged but goes no further.
void PopupBuyX2MiniEventOffer::InitPopup() {
    m_ShopItem = "X2_Mini_Event_" + EnumName(type);
    dbShopItem = DBHelper::GetShopByNameCode(m_ShopItem);
    if (dbShopItem) LoadOfferImage();
}

void PopupBuyX2MiniEventOffer::LoadOfferImage() {
    const std::string file = "ic_" + MiniEventUtils::GetMiniEventNameCode(type) + "_x2_offer";
    mainIconImg->SetSprite(GameUtils::LoadImage(file, "Images/MiniEvent/X2Icon/" + file));
}

void PopupBuyX2MiniEventOffer::UpdateUI() {
    const std::string member = StringUtils::ToLower(EnumName(type));
    txtTitle->SetText(LanguageUtils::GetLocalizeString("x2_mini_event_" + member + "_title", "X2 Event Score",
                                                       EnumName(LanguageCategory::Shop)));
    txtDesc->SetText(LanguageUtils::GetLocalizeString("x2_mini_event_" + member + "_desc",
                                                      "X2 Event from play mode in this mini event.",
                                                      EnumName(LanguageCategory::Shop)));
    // Two decimals are forced, so a price of 4.5 reads $4.50.
    if (dbShopItem && dbShopItem->data) txtPrice->SetText(fmt::format("${:.2f}", dbShopItem->data->price));
}

void PopupBuyX2MiniEventOffer::OnClickBuy() {
    TKGameLog::LogEvent("mini_event_buy_x2_token_click", {{"location", EnumName(type)}});
    if (dbShopItem) ClickBuy(dbShopItem);
}

// The row is taken by value so that the coroutine shares its ownership while suspended. A row of
// another pack, without data or not priced in usd ends here without a purchase.
Task<> PopupBuyX2MiniEventOffer::ClickBuy(Shared<DBShopItem> row) {
    if (row->name_code != m_ShopItem || !row->data || row->data->price_unit != EnumName(ShopPriceUnit::usd)) co_return;
    const BaseRewardResponse taken = co_await ShopPacks::TakePack(row, {.isOffer = true, .location = "mini_event"});
    // Any other result closes the popup, with no message from here and no call to the callback.
    if (taken.success != 1) {
        Hide();
        co_return;
    }
    TKGameLog::LogEvent("mini_event_buy_x2_token_success", {{"location", EnumName(type)}});
    PopupMessage::Show(LanguageUtils::GetPurchaseSuccessMsg(), "", "OK", {});
    OnBuySuccess();
}

// The mark goes before the save so that the save includes it, and both go before the callback, so
// the caller already finds the offer owned.
void PopupBuyX2MiniEventOffer::OnBuySuccess() {
    MiniEventOffers::MarkX2Bought(type);
    DBHelper::PersitGameData();
    CallIfSet(m_OnBuySuccess, true);
    Hide();
}
