#pragma once

#include "engine/core/shared.h"

struct DBShopItem;
struct ShopDailyItem;

// How the shop rolls a daily deal that the save has not stored (DBUserProperty::GetShopDailyItem). The shop registers
// its roll before main, so that the save sits below it.
namespace DailyDealRoll {

using Roll = Shared<ShopDailyItem> (*)(const DBShopItem& row);
void Set(Roll roll);

}  // namespace DailyDealRoll
