#pragma once

#include <string>

struct PurchaseItemData;

namespace OfflineLogic {

// Stores the record of a completed sale and queues its upload. `type` is "shop" or "stamina"; a sale in the game's
// own currencies has no store purchase.
void RecordPurchase(const std::string& itemCode, const std::string& type, const PurchaseItemData* purchase = nullptr);

}  // namespace OfflineLogic
