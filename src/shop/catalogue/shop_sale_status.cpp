/*
 * Works out what each shop row costs now and whether anything can be had free or by ad.
 * GetChestStatus sends timed rows to the cooldown rules, gold and ruby rows to the daily claim
 * rules, and the others to their plain price, while GetShopDailyStatus prices the rolled deals.
 * The badge checks run the rows through these same functions, so badge and price agree. Asking for
 * a status is not purely a read: it can store a new world for a chest.
 */
#include <cmath>

#include "analytics/ads/monetization_manager.h"
#include "data/chests/chest_cooldown.h"
#include "data/config/config_values.h"
#include "data/enums/game_feature.h"
#include "data/features/feature_gate.h"
#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "data/shop/shop.h"
#include "data/shop/shop_daily_item.h"
#include "foundation/time/my_time_manager.h"
#include "shop/catalogue/shop_utils.h"

namespace ShopUtils {

namespace {

bool AdsEnabled() {
    return MonetizationManager::EnableAdsRewards();
}

ShopSaleStatus Price(const ShopItemData& data, bool ads, bool withAlternative = false) {
    ShopSaleStatus status{.ads_available = ads, .price = data.price, .price_unit = data.price_unit};
    if (withAlternative) {
        status.alt_price = data.alt_price;
        status.alt_price_unit = data.alt_price_unit;
    }
    return status;
}

// Gold and ruby packs: a free claim and a few ad claims a day.
ShopSaleStatus PackStatus(const DBShopItem& row, const ShopItemData& data) {
    const int adClaims = DBHelper::GetShopItemWatch(row.name_code);
    const int freeClaims = DBHelper::GetShopItemFree(row.name_code);
    if (data.alt_price_unit == "ad" && adClaims == 0) return Price(data, AdsEnabled());
    if (data.alt_price_unit == "free" && freeClaims == 0)
        return {.price = data.alt_price, .price_unit = data.alt_price_unit};
    // Free and ad claims share one daily allowance: with the default of 3 and one free claim made,
    // 2 ad claims remain, and after those only the normal price is left.
    if (data.alt_price_unit == "daily_free") {
        if (freeClaims == 0) return {.price = 0, .price_unit = "free"};
        if (adClaims < DBHelper::GetConfigInt("daily_shop_item_free", 3) - freeClaims)
            return Price(data, AdsEnabled(), true);
    }
    return Price(data, false);
}

// A key price while the player holds enough keys, else the alternative.
void SetTimedPrice(ShopSaleStatus& status, const ShopItemData& data) {
    // A row without a key type counts as no keys held and falls to the alternative price.
    const int held = data.key_type.empty() ? 0 : DBHelper::Progress().keys.GetOr(data.key_type);
    if (data.key_need >= 1 && !data.key_type.empty() && held >= data.key_need) {
        status.price = static_cast<float>(data.key_need);
        // HasFreeOrAdsChest compares against units built this way, such as key_gold, so the prefix
        // must match there.
        status.price_unit = "key_" + data.key_type;
    } else {
        status.price = data.alt_price;
        status.price_unit = data.alt_price_unit;
    }
}

int ChestCooldown(int saleTime, int world) {
    const float cut = DBHelper::GetChestAdsCooldownByPercent(world);
    // The part cut off is rounded down: a cut of 0.25 on 90 minutes removes 22 and leaves 68.
    return saleTime - static_cast<int>(std::trunc(cut * static_cast<float>(saleTime)));
}

// Timed rows may be taken by ad once every cooldown.
ShopSaleStatus TimedStatus(const DBShopItem& row, const ShopItemData& data) {
    const double elapsed = (MyTimeManager::Now() - DBHelper::GetChestTime(row.name_code)).TotalMinutes();
    int cooldown = data.sale_time;
    if (row.category == "Chest") {
        cooldown = ChestCooldown(data.sale_time, DBHelper::GetChestWorld(row.name_code));
        // The stored world fixes the cut while a cooldown runs, so progress made meanwhile does
        // not alter the wait. Once it is over, the new world's cooldown replaces the old one, and
        // the test further down uses the new value.
        if (elapsed > cooldown) {
            const int world = UserData::GetBestWorld() - 1;
            cooldown = ChestCooldown(data.sale_time, world);
            DBHelper::SetChestWorld(row.name_code, world);
        }
    }
    ShopSaleStatus status;
    SetTimedPrice(status, data);
    if (elapsed > cooldown) {
        status.ads_available = AdsEnabled();
    } else {
        // Dropping the fraction of the elapsed time rounds the wait up: 10.7 minutes into 60 shows
        // 50, not 49.
        status.sale_wait = cooldown - static_cast<int>(std::trunc(elapsed));
    }
    return status;
}

bool IsFreeOrAd(const std::string& unit) {
    return unit == "free" || unit == "ad";
}

}  // namespace

ShopSaleStatus GetChestStatus(const DBShopItem& row) {
    if (!row.data) return {};
    const ShopItemData& data = *row.data;
    // Tested before the category, so a gold or ruby row with a sale time follows the cooldown
    // rules as well.
    if (data.sale_time >= 1) return TimedStatus(row, data);
    // A category that does not parse is treated as Offers and so reaches the plain price at the
    // end.
    const auto category = ParseEnum<ShopCategory>(row.category);
    switch (category.value_or(ShopCategory::Offers)) {
        case ShopCategory::SpecialChest:
        case ShopCategory::HeroShard:
        case ShopCategory::Alchemy:
            return Price(data, false, true);
        case ShopCategory::Gold:
        case ShopCategory::Ruby:
            return PackStatus(row, data);
        default:
            break;
    }
    return Price(data, data.price_unit == "ad" && AdsEnabled());
}

ShopDailyStatus GetShopDailyStatus(const DBShopItem& row) {
    const auto deal = DBHelper::Progress().GetShopDailyItem(row.name_code);
    if (!deal || !row.data) return {};
    const ShopItemData& data = *row.data;
    // For a free row the price is the number of free claims, not a cost: with a price of 1 and a
    // max_buy of 3, the first is free, the next two use the alternative, and then it is sold out.
    if (data.price_unit == "free") {
        if (static_cast<float>(deal->buy_count) < data.price) return {true, data.price, "free"};
        // With ads off, an ad alternative cannot be used, so the row shows as free but not
        // available.
        if (AdsEnabled() || data.alt_price_unit != "ad")
            return {deal->buy_count < data.max_buy, data.alt_price, data.alt_price_unit};
        return {false, data.price, "free"};
    }
    // A unit price of 2 for 10 items at a sale of 0.2 comes to 16.
    const float price = data.price * static_cast<float>(deal->item_count) * (1 - deal->sale);
    return {deal->buy_count < data.max_buy, price, data.price_unit};
}

bool HasFreeOrAdsDaily() {
    if (!CanShowShopCategory(ShopCategory::Daily)) return false;
    for (const auto& row : DBHelper::GetListShopItemsByCategory(ShopCategory::Daily)) {
        const ShopDailyStatus status = GetShopDailyStatus(*row);
        if (status.can_buy && IsFreeOrAd(status.price_unit)) return true;
    }
    return false;
}

bool HasFreeOrAdsChest() {
    if (!CanShowShopCategory(ShopCategory::Chest)) return false;
    for (const auto& row : DBHelper::GetListShopItemsByCategories({"Chest", "Gold"})) {
        const ShopSaleStatus status = GetChestStatus(*row);
        if (status.ads_available || status.price_unit == "key_gold" || status.price_unit == "key_silver") return true;
    }
    return false;
}

bool HasFreeOrAdsItem() {
    // The gate comes first, so a locked shop shows no badge and its rows are not priced at all.
    return FeatureGate::IsUnlocked(GameFeature::Shop) && (HasFreeOrAdsDaily() || HasFreeOrAdsChest());
}

}  // namespace ShopUtils
