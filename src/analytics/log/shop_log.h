#pragma once

#include "foundation/log/tk_game_log.h"

struct DBShopItem;
struct PurchaseItemData;

// Reports on the shop, offers and purchases.
namespace TKGameLog {

void LogShowShop();
void LogShopItemClick(const DBShopItem& item);
void LogShopBuyItem(const DBShopItem& item, float price, std::string_view priceUnit);
void LogShopPurchase(std::string_view nameCode);

void ClickOffer(std::string_view nameCode);
void LogOfferShow(std::string_view nameCode);
void LogOfferPurchase(std::string_view nameCode);
void LogTrialPlay(std::string_view trialNameCode, std::string_view nameCode);

void ShowStaminaPopup(std::string_view location);
void BuyStamina(std::string_view paymentType, const PurchaseItemData& purchase);

// Once for each store purchase. This does more than report: it grants the product's extra rewards. The name and the
// parameters go only to the debug log.
void LogPurchaseEvent(std::string_view eventName, const LogParams& parameters, const PurchaseItemData& purchase);

}  // namespace TKGameLog
