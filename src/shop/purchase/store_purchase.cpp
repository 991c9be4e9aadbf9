#include "shop/purchase/store_purchase.h"

#include <fmt/core.h>

#include "analytics/tracking/game_tracking.h"
#include "data/save/game_data.h"
#include "data/shop/shop_item.h"
#include "platform/app_store.h"
#include "progression/quests/daily_quest_utils.h"
#include "progression/quests/game_achievement_ultis.h"

namespace StorePurchase {

PurchaseItemData Buy(const DBShopItem& row, std::string_view location) {
    if (!row.data) return Buy(row.name_code, 0, location);
    return Buy(row.data->iap_id, row.data->price, location);
}

PurchaseItemData Buy(const std::string& productId, float priceUsd, std::string_view location) {
    PurchaseItemData purchase = AppStore::Purchase(productId, priceUsd);
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    GameTracking::TrackPurchase(gameData, 1, location, purchase, priceUsd);
    DBHelper::SaveGameData(gameData);
    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::PurchaseShop, 1);
    GameAchievementUltis::RecordAddGameAchievement(GameAchievementVariable::PurchaseShop, 1);
    return purchase;
}

std::string PriceLabel(const DBShopItem& row) {
    return PriceLabel(row.data ? row.data->price : 0);
}

std::string PriceLabel(float priceUsd) {
    return fmt::format("${:.2f}", priceUsd);
}

}  // namespace StorePurchase
