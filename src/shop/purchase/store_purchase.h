#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"
#include "platform/app_store.h"

struct DBShopItem;

// Every purchase for money goes through here: the shop's packs and every offer, pass, monthly card, growth fund,
// patrol slot and remove-ads. The store first asks on its own sheet (StoreSheet), with the product and its price;
// a cancel there charges nothing and answers none. No money changes hands: the store answers with the product and
// its price, an empty receipt, and not marked valid. Each purchase counts in the player's spending record (so the
// first-purchase gift opens) and towards the purchase quests, and is saved; the caller then grants what was bought.
namespace StorePurchase {

// The row's `iap_id` at its `price`, which is in dollars.
Task<std::optional<PurchaseItemData>> Buy(DBShopItem row, std::string location);
// A product that has no catalogue row of its own, such as a pass or a stamina pack.
Task<std::optional<PurchaseItemData>> Buy(std::string productId, float priceUsd, std::string location);

// The product as the store's sheet names it, in the player's language: the row's name in the shop's texts; for a
// product without a row of its own, its name there, or the name of the row that sells it.
std::string ProductTitle(const DBShopItem& row);
std::string ProductTitle(const std::string& productId);

// What every buy button and struck old price shows: the row's `price` in dollars and cents, "$4.99", "$10.00".
std::string PriceLabel(const DBShopItem& row);
std::string PriceLabel(float priceUsd);

}  // namespace StorePurchase
