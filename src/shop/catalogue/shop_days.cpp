/*
 * Rolls the daily deals and clears the shop's daily records when the game day changes. Each check
 * pairs one stored day with one reset, and a deal is rolled for a single row and saved under its
 * name code. The roll is also handed to DailyDealRoll during static initialization, so it can be
 * called from there.
 */
#include <array>

#include "data/calendar/game_day.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/save/daily_deal_roll.h"
#include "data/save/progress.h"
#include "data/shop/shop.h"
#include "data/shop/shop_daily_item.h"
#include "engine/core/random.h"
#include "rules/loot/gacha_manager.h"
#include "rules/loot/item_builders.h"
#include "shop/catalogue/shop_utils.h"

namespace ShopUtils {

namespace {

// 0.2 is listed twice, so that it comes up twice as often.
constexpr std::array kDailySales = {0.0f, 0.1f, 0.2f, 0.2f, 0.3f, 0.5f};

// Each caller has its own key, so one check finding the new day does not use it up for the others.
template <class Reset>
bool CheckNewDay(const char* key, Reset reset) {
    if (!GameDay::CheckNewDay(key)) return false;
    reset();
    return true;
}

}  // namespace

Shared<ShopDailyItem> GenNewShopDailyItem(const DBShopItem& shopItem) {
    auto deal = ShareCopy(ShopDailyItem{.name_code = shopItem.name_code, .item_count = 1});
    auto reward = GachaManager::OpenGachaBox(shopItem.box, 1, 0, nullptr, 1);
    if (!reward) reward = MakeShared<OfferData>();
    // A "random" entry only carries a count: 5 of it becomes whatever materials the draw gives for
    // 5, replacing the whole map.
    if (const int* random = reward->material.Find("random"))
        reward->material = DBHelper::GetRandomMaterialEquipment(*random);
    // Nameless equipment stands for a draw still to be made: three such items become three of the
    // first one's rarity, or none if the draw fails.
    if (!reward->equipments.empty() && reward->equipments.front().e_name_code.empty()) {
        const EquipmentItem& first = reward->equipments.front();
        const int count = static_cast<int>(reward->equipments.size());
        const auto drawn = GachaManager::RandomEquipmentType("equipment", count, first.rarity, false);
        reward->equipments = drawn ? drawn->equipments : std::vector<EquipmentItem>{};
    }
    if (!reward->material.empty()) deal->item_count = reward->material.begin()->second;
    // Hero material overrides the count from materials. The count matters beyond display, as
    // GetShopDailyStatus multiplies the price by it.
    if (reward->hero_material > 0) deal->item_count = reward->hero_material;
    const std::string& unit = shopItem.data ? shopItem.data->price_unit : "";
    if (unit != "free" && unit != "ad") deal->sale = Random::Pick(kDailySales);
    deal->reward_data = reward;
    const auto gameData = DBHelper::GetGameData();
    gameData->data->SaveShopDailyItem(shopItem.name_code, deal);
    DBHelper::SaveGameData(gameData);
    return deal;
}

bool CheckShopDaily() {
    return CheckNewDay(shop_daily_time, [] {
        DBHelper::Progress().shop_daily_item = {};
        DBHelper::SaveGameData(DBHelper::GetGameData());
    });
}

bool CheckShopItemDailyWatch() {
    return CheckNewDay(shop_item_watch_time, [] { DBHelper::ResetShopItemWatch(); });
}

bool CheckShopItemDailyFree() {
    return CheckNewDay(shop_item_free_time, [] { DBHelper::ResetShopItemFree(); });
}

DateTime GetShopDailyTime() {
    return GameDay::Stored(shop_daily_time, 5);
}

void SetShopDailyTime() {
    GameDay::StoreToday(shop_daily_time);
}

DateTime GetShopItemWatch() {
    return GameDay::Stored(shop_item_watch_time, 5);
}

void SetShopItemWatch() {
    GameDay::StoreToday(shop_item_watch_time);
}

DateTime GetShopItemFree() {
    return GameDay::Stored(shop_item_free_time, 5);
}

void SetShopItemFree() {
    GameDay::StoreToday(shop_item_free_time);
}

}  // namespace ShopUtils

namespace {

// The constant exists only so that its initializer runs the registration.
[[maybe_unused]] const bool kDailyDealRoll = (DailyDealRoll::Set(&ShopUtils::GenNewShopDailyItem), true);

}  // namespace
