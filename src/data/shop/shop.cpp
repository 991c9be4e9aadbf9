/*
 * Looks up shop rows and keeps the player's shop counters and chest values in the saved progress.
 * Purchases, watched ads and free takes share the map `shop_buy`, told apart by a prefix on the
 * name. The setters for ads and free takes save at once, while those for purchases and chests
 * leave saving to the caller. The daily resets go through the saving setters.
 */
#include "data/shop/shop.h"

#include "data/config/config_values.h"
#include "data/save/progress.h"
#include "data/store/rows_by_field.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/time/my_time_manager.h"

namespace DBHelper {

namespace {

// Sets one counter of every gold and ruby pack that can be taken in this way back to 0.
void ResetDailyTakes(ShopPriceUnit way, void (*set)(const std::string&, int)) {
    for (const auto& pack : GetListShopItemsByCategories({"Gold", "Ruby"})) {
        if (!pack->data) continue;
        const std::string& unit = pack->data->alt_price_unit;
        // A `daily_free` pack is cleared by both resets, each for its own counter, while an `ad`
        // or `free` pack is cleared by one of them.
        if (unit == EnumName(way) || unit == EnumName(ShopPriceUnit::daily_free)) set(pack->name_code, 0);
    }
}

}  // namespace

Rows<DBShopCategory> GetListShopCategory() {
    return GetList<DBShopCategory>();
}

Rows<DBShopItem> GetListShopItems() {
    return GetList<DBShopItem>();
}

Rows<DBShopItem> GetListShopItemsByCategory(std::string_view category) {
    return GetListBy(&DBShopItem::category, category);
}

Rows<DBShopItem> GetListShopItemsByCategory(ShopCategory category) {
    return GetListShopItemsByCategory(EnumName(category));
}

Rows<DBShopItem> GetListShopItemsByCategories(const std::vector<std::string>& categories) {
    Rows<DBShopItem> items;
    // Items follow the order of `categories`, and a category named twice gives its items twice.
    for (const std::string& category : categories)
        std::ranges::copy(GetListShopItemsByCategory(category), std::back_inserter(items));
    return items;
}

Rows<DBShopItem> GetListShopItemByCond(std::string_view condType) {
    return GetListBy(&DBShopItem::cond_type, condType);
}

Shared<DBShopItem> GetShopByNameCode(const std::string& nameCode) {
    return nameCode.empty() ? nullptr : GetShopItemByNameCode(nameCode);
}

Shared<DBShopItem> GetShopItemByNameCode(const std::string& nameCode) {
    return FindItem<DBShopItem>(nameCode);
}

std::vector<std::string> GetListShopItemsIAP() {
    std::vector<std::string> products;
    for (const auto& item : GetListShopItems()) {
        if (item->data && !item->data->iap_id.empty()) products.push_back(item->data->iap_id);
    }
    return products;
}

int GetShopBuy(const std::string& name) {
    const auto gameData = GetGameData();
    // Without a loaded save the count is 0, the same as for something never bought.
    return gameData ? gameData->data->shop_buy.GetOr(name) : 0;
}

void SetShopBuy(const std::string& name, int value) {
    Progress().shop_buy[name] = value;
}

int GetShopItemWatch(const std::string& name) {
    // For a pack "p", ads are counted under "ads_p" and free takes under "free_p", beside its
    // purchases under "p". The prefix must be the same in getter and setter, and changing it would
    // lose sight of counts already saved.
    return GetShopBuy("ads_" + name);
}

void SetShopItemWatch(const std::string& name, int value) {
    SetShopBuy("ads_" + name, value);
    SaveProgress();
}

void ResetShopItemWatch() {
    ResetDailyTakes(ShopPriceUnit::ad, SetShopItemWatch);
}

int GetShopItemFree(const std::string& name) {
    return GetShopBuy("free_" + name);
}

void SetShopItemFree(const std::string& name, int value) {
    SetShopBuy("free_" + name, value);
    SaveProgress();
}

void ResetShopItemFree() {
    ResetDailyTakes(ShopPriceUnit::free, SetShopItemFree);
}

int GetMaxShopItemFree() {
    return GetConfigInt("daily_shop_item_free", 3);
}

DateTime GetChestTime(const std::string& name) {
    if (const DateTime* stored = Progress().chest_time.Find(name)) return *stored;
    const bool readyAtOnce = MyFirebase::GetRemoteConfigInt(MyFirebase::CHEST_FREE_FIRST, 0) >= 1;
    // Dating the first time ten days back makes the chest count as ready at once; otherwise its
    // wait starts now. The time is stored, so the remote setting matters only the first time a
    // chest is asked for.
    const DateTime time = MyTimeManager::Now().AddDays(readyAtOnce ? -10 : 0);
    SetChestTime(name, time);
    return time;
}

void SetChestTime(const std::string& name, DateTime time) {
    Progress().chest_time[name] = time;
}

int GetChestWorld(const std::string& name) {
    // Reading through the index adds an entry for a name not seen before.
    return Progress().chest_world_cooldown[name];
}

void SetChestWorld(const std::string& name, int world) {
    Progress().chest_world_cooldown[name] = world;
}

}  // namespace DBHelper
