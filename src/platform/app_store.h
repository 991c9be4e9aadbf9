#pragma once

#include <string>

#include "engine/reflect/fields.h"

// A purchase as the store has completed it.
struct PurchaseItemData {
    std::string iap_id;
    std::string receipt;
    double price = 0;  // In the player's own currency.
    std::string isoCode;
    std::string transactionId;
    bool validPurchase = false;

    GV_FIELDS(iap_id, receipt, price, isoCode, transactionId, validPurchase);
};

// Stands in for the platform's store: every purchase succeeds at once and costs nothing. Having no store behind it,
// it hands back no receipt and never marks a purchase valid.
namespace AppStore {

PurchaseItemData Purchase(const std::string& productId, double priceUsd);

}  // namespace AppStore
