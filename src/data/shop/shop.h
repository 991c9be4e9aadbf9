#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/shop/shop_item.h"

// What the shop sells, and the counters and timers that the save keeps for each item.
namespace DBHelper {

std::vector<Shared<DBShopCategory>> GetListShopCategory();
std::vector<Shared<DBShopItem>> GetListShopItems();
std::vector<Shared<DBShopItem>> GetListShopItemsByCategory(std::string_view category);
std::vector<Shared<DBShopItem>> GetListShopItemsByCategory(ShopCategory category);
std::vector<Shared<DBShopItem>> GetListShopItemsByCategories(const std::vector<std::string>& categories);
std::vector<Shared<DBShopItem>> GetListShopItemByCond(std::string_view condType);
Shared<DBShopItem> GetShopByNameCode(const std::string& nameCode);
Shared<DBShopItem> GetShopItemByNameCode(const std::string& nameCode);
// The store's product ids.
std::vector<std::string> GetListShopItemsIAP();

// Purchases since the last pity box; "alt_" before the name counts towards the second one. Setting does not save.
int GetShopBuy(const std::string& name);
void SetShopBuy(const std::string& name, int value);

// Today's takes of a gold or ruby pack, by ad and for free. Setting saves.
int GetShopItemWatch(const std::string& name);
void SetShopItemWatch(const std::string& name, int value);
void ResetShopItemWatch();
int GetShopItemFree(const std::string& name);
void SetShopItemFree(const std::string& name, int value);
void ResetShopItemFree();
int GetMaxShopItemFree();

// When the chest was last opened for free. Asking for the first time starts its timer. None of these saves.
DateTime GetChestTime(const std::string& name);
void SetChestTime(const std::string& name, DateTime time);
// The world whose cooldown reduction applies to the chest.
int GetChestWorld(const std::string& name);
void SetChestWorld(const std::string& name, int world);

}  // namespace DBHelper
