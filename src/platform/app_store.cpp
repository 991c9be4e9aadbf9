/*
 * Answers a purchase in US dollars, with a random transaction id of "local-" and 16 hex digits.
 */
#include "platform/app_store.h"

#include "engine/core/random.h"

PurchaseItemData AppStore::Purchase(const std::string& productId, double priceUsd) {
    const std::string transaction = fmt::format("local-{:016x}", Random::Cosmetic().Next());
    return {.iap_id = productId, .price = priceUsd, .isoCode = "USD", .transactionId = transaction};
}
