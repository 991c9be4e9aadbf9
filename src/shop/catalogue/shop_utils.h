#pragma once

#include "engine/core/shared.h"

struct DBShopItem;
struct ShopDailyItem;

// The shop's rules.
namespace ShopUtils {

// Rolls today's deal for a row.
Shared<ShopDailyItem> GenNewShopDailyItem(const DBShopItem& shopItem);

}  // namespace ShopUtils
