#pragma once

#include <string>
#include <string_view>

struct DBShopItem;

// What a shop sale counts besides itself: the quests, achievements, challenge and events that count opened chests or
// shop buys, and the chest shop's event named by the unit paid.
namespace ShopCounters {

// Chests, special chests, hero-shard chests and alchemy chests count as opened chests.
bool IsChestGroup(const DBShopItem& row);
// `count` opened chests for a chest row, else `count` shop buys.
void CountBuy(const DBShopItem& row, int count);
void CountChests(int count);
void CountOtherBuys(int count);
// "<itemId>_shop_ads", "_shop_ruby" or "_shop_key" for those units; nothing for the others.
void LogBuyByUnit(const std::string& itemId, std::string_view unit);

}  // namespace ShopCounters
