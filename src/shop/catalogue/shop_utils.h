#pragma once

#include "data/shop/shop_item.h"
#include "data/shop/shop_status.h"
#include "engine/core/shared.h"
#include "engine/time/date_time.h"
#include "shop/offers/shop_offer_utils.h"

struct ShopDailyItem;

// What the shop shows and what each row costs now. Everything that it remembers lives in the save.
namespace ShopUtils {

// The user properties that hold the day of the last reset of the daily deals, ad claims and free claims.
inline constexpr const char* shop_daily_time = "shop_daily_time";
inline constexpr const char* shop_item_watch_time = "shop_item_watch_time";
inline constexpr const char* shop_item_free_time = "shop_item_free_time";

bool CanShowShopCategory(ShopCategory category);
// Whether the row shows among the home offers: open, not sold out, and its conditions and window hold.
bool CanShowMenuOfferItem(const DBShopItem& row);
// Whether one roll of the row's loot table pays season-event items.
bool CheckHasEventToken(const DBShopItem& row);

// The price of any row but a daily deal now. A timed chest whose cooldown has ended moves to the cut of the world
// before the best one (stored with the next save).
ShopSaleStatus GetChestStatus(const DBShopItem& row);
// The price of one of today's deals now.
ShopDailyStatus GetShopDailyStatus(const DBShopItem& row);

// Rolls today's deal for a row, and stores and saves it.
Shared<ShopDailyItem> GenNewShopDailyItem(const DBShopItem& shopItem);

// Each answers true when a new day began, after recording today and clearing that day's deals or counters.
bool CheckShopDaily();
bool CheckShopItemDailyWatch();
bool CheckShopItemDailyFree();
// The day of the last reset; five days ago when none is recorded.
DateTime GetShopDailyTime();
void SetShopDailyTime();
DateTime GetShopItemWatch();
void SetShopItemWatch();
DateTime GetShopItemFree();
void SetShopItemFree();

// The shop's badge: something can be taken for free or by ad.
bool HasFreeOrAdsItem();
bool HasFreeOrAdsDaily();
bool HasFreeOrAdsChest();

// The row's window, with the key of the current fuse offer for a fuse row.
ShopOfferUtils::TimeOffer GetTimeOffer(const DBShopItem& row, DateTime now);

}  // namespace ShopUtils
