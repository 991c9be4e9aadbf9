#pragma once

#include <string>
#include <string_view>

#include "platform/app_store.h"

struct DBShopItem;

// Every purchase for money goes through here: the shop's packs and every offer, pass, monthly card, growth fund,
// patrol slot and remove-ads. No money changes hands: the store answers at once with the product and its price, an
// empty receipt, and not marked valid. Each purchase counts in the player's spending record (so the first-purchase
// gift opens) and towards the purchase quests, and is saved; the caller then grants what was bought.
namespace StorePurchase {

// The row's `iap_id` at its `price`, which is in dollars.
PurchaseItemData Buy(const DBShopItem& row, std::string_view location);
// A product that has no catalogue row of its own, such as a pass or a stamina pack.
PurchaseItemData Buy(const std::string& productId, float priceUsd, std::string_view location);

// What every buy button and struck old price shows: the row's `price` in dollars and cents, "$4.99", "$10.00".
std::string PriceLabel(const DBShopItem& row);
std::string PriceLabel(float priceUsd);

}  // namespace StorePurchase
