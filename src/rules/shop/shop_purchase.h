#pragma once

#include "data/rewards/base_response.h"
#include "engine/async/task.h"

struct DBShopItem;
struct PurchaseItemData;
struct ShopDailyStatus;
struct ShopSaleStatus;

// Selling the shop's items on the device. The shop works out what an item costs now; these check the balance, take
// the price, choose the loot table (the first purchase's, the pity boxes'), roll and grant it, record the purchase,
// save and queue the uploads. A short balance is refused with SHOP_NOT_ENOUGH_RUBY, _GOLD or _KEY, and the shortfall
// of rubies or gold, before anything changes.
namespace OfflineLogic {

// One item, for the status's price or, with `watchAds`, for an ad that the caller has shown. `bonusSChance` (1 for
// none) makes the pity box come sooner and the special piece likelier.
BaseRewardResponse BuyShopItem(const DBShopItem& shopItem, const ShopSaleStatus& status, bool watchAds,
                               float bonusSChance);
// Ten rolls of a chest for its `alt_price`, granted together.
BaseRewardResponse Buy10ShopItem(const DBShopItem& shopItem, const ShopSaleStatus& status, bool watchAds,
                                 float bonusSChance);
// One of today's deals. Whether it may still be bought is the caller's question.
BaseRewardResponse BuyShopDailyItem(const DBShopItem& shopItem, const ShopDailyStatus& status);
// Grants an item that the store has sold. With `ingame`, the pieces it gives also reach the running mission. It
// completes at once; the bonus does not apply to items bought with money.
Task<BaseRewardResponse> PurchaseShopItem(PurchaseItemData purchase, DBShopItem shopItem, bool ingame,
                                          float bonusSChance);

}  // namespace OfflineLogic
