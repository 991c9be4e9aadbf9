/*
 * Reports shop visits, offers and item purchases to the game log, and handles store purchases.
 * Offer reports carry the offer's name code under offer_id. Store purchases go through
 * LogPurchaseEvent, which updates the purchase's rewards and passes the purchase on to acquisition
 * reporting instead of logging a game event.
 */
#include "analytics/log/shop_log.h"

#include "analytics/acquisition/quillon_game_ua.h"
#include "data/shop/shop_item.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/util/game_utils.h"
#include "foundation/util/simple_log.h"
#include "platform/app_store.h"
#include "rules/setup/purchase_reward_utils.h"

namespace TKGameLog {

using namespace TKGameLogCode;

void LogShowShop() {
    LogEvent(scene_shop);
}

void LogShopItemClick(const DBShopItem& item) {
    // Needs item.data to be set, since the price is read through it. LogShopBuyItem does not, as
    // its caller passes the price.
    LogEvent(shop_item_click, {{"item_id", item.name_code}, {"item_price", item.data->price}});
}

void LogShopBuyItem(const DBShopItem& item, float price, std::string_view priceUnit) {
    LogEvent(shop_buy_item,
             {{"item_id", item.name_code}, {"item_price", price}, {"price_unit", priceUnit}, {"box", item.box}});
}

void LogShopPurchase(std::string_view nameCode) {
    LogEvent(shop_purchase_item, {{"offer_id", nameCode}});
}

void ClickOffer(std::string_view nameCode) {
    LogEvent(click_offer, {{"offer_id", nameCode}});
}

void LogOfferShow(std::string_view nameCode) {
    LogEvent(show_offer, {{"offer_id", nameCode}});
}

void LogOfferPurchase(std::string_view nameCode) {
    LogEvent(purchase_offer, {{"offer_id", nameCode}});
}

void LogTrialPlay(std::string_view trialNameCode, std::string_view nameCode) {
    LogEvent(play_trial_offer, {{"offer_id", nameCode}, {"trial_offer_id", trialNameCode}});
}

void ShowStaminaPopup(std::string_view location) {
    LogEvent(stamina_show, {{"location", location}});
}

void BuyStamina(std::string_view paymentType, const PurchaseItemData& purchase) {
    // Only the exact text usd counts as a store purchase. For it this function already runs
    // LogPurchaseEvent, so the caller must not run that again for the same purchase.
    const bool fromStore = paymentType == "usd";
    BaseLog(stamina_buy, {{"type", paymentType}}, !fromStore);
    if (fromStore) LogPurchaseEvent(stamina_buy, {{"type", paymentType}}, purchase);
}

void LogPurchaseEvent(std::string_view eventName, const LogParams& parameters, const PurchaseItemData& purchase) {
    // Comes before the tester check, so a tester's purchase is updated too and only the sending
    // below is held back.
    PurchaseRewardUtils::UpdatePurchase(purchase.iap_id);
    std::string shown;
    for (const auto& [name, value] : parameters.Entries()) shown += " " + name + "=" + value.Text();
    SimpleLog::Log("IAP: log purchase", eventName, shown, purchase.validPurchase, purchase.iap_id, purchase.price,
                   purchase.isoCode);
    if (!GameUtils::IsTester()) QuillonGameUA::getInstance().SendPurchase(purchase);
}

}  // namespace TKGameLog
