#include "shop/purchase/store_purchase.h"

#include <fmt/core.h>

#include <cctype>

#include "analytics/tracking/game_tracking.h"
#include "data/save/game_data.h"
#include "data/shop/shop_item.h"
#include "foundation/text/language_utils.h"
#include "platform/app_store.h"
#include "progression/quests/daily_quest_utils.h"
#include "progression/quests/game_achievement_ultis.h"
#include "shop/purchase/store_sheet.h"

namespace StorePurchase {

namespace {

// The product as the store lists it: the shop's name of it when the game has one, else its identifier in words
// ("home_gear_pack" reads "Home gear pack").
std::string ProductTitle(const std::string& nameCode, const std::string& productId) {
    if (std::string name = LanguageUtils::GetLocalizeString(nameCode, "", LanguageCategory::Shop); !name.empty())
        return name;
    std::string words = productId;
    for (char& c : words)
        if (c == '_' || c == '.') c = ' ';
    if (!words.empty()) words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
    return words;
}

Task<std::optional<PurchaseItemData>> Charge(std::string title, std::string productId, float priceUsd,
                                             std::string location) {
    if (!co_await StoreSheet::Ask(std::move(title), PriceLabel(priceUsd))) co_return std::nullopt;
    PurchaseItemData purchase = AppStore::Purchase(productId, priceUsd);
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    GameTracking::TrackPurchase(gameData, 1, location, purchase, priceUsd);
    DBHelper::SaveGameData(gameData);
    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::PurchaseShop, 1);
    GameAchievementUltis::RecordAddGameAchievement(GameAchievementVariable::PurchaseShop, 1);
    co_return purchase;
}

}  // namespace

Task<std::optional<PurchaseItemData>> Buy(DBShopItem row, std::string location) {
    if (!row.data) return Charge(ProductTitle(row.name_code, row.name_code), row.name_code, 0, std::move(location));
    return Charge(ProductTitle(row.name_code, row.data->iap_id), row.data->iap_id, row.data->price,
                  std::move(location));
}

Task<std::optional<PurchaseItemData>> Buy(std::string productId, float priceUsd, std::string location) {
    return Charge(ProductTitle(productId, productId), productId, priceUsd, std::move(location));
}

std::string PriceLabel(const DBShopItem& row) {
    return PriceLabel(row.data ? row.data->price : 0);
}

std::string PriceLabel(float priceUsd) {
    return fmt::format("${:.2f}", priceUsd);
}

}  // namespace StorePurchase
