/*
 * Takes a purchase from a product to a recorded sale. Both Buy overloads work out the title and
 * pass it to Charge with the identifier and the price; Charge asks on the store's sheet and, only
 * after a yes, makes the purchase, records it and counts it for the quests. Nothing is granted
 * here, so a caller that gets a purchase back still has to hand over the goods.
 */
#include "shop/purchase/store_purchase.h"

#include <fmt/core.h>

#include <cctype>

#include "analytics/attribution/my_adjust.h"
#include "analytics/tracking/game_tracking.h"
#include "data/quests/quest_counts.h"
#include "data/save/game_data.h"
#include "data/shop/shop.h"
#include "data/shop/shop_item.h"
#include "foundation/text/language_utils.h"
#include "platform/app_store.h"
#include "shop/purchase/store_sheet.h"

namespace StorePurchase {

namespace {

// A product's identifier in words ("home_gear_pack" reads "Home gear pack"), for one that ships without a name.
std::string InWords(std::string words) {
    for (char& c : words)
        if (c == '_' || c == '.') c = ' ';
    // toupper is defined for unsigned char values, and a plain char may be negative, hence the
    // inner cast.
    if (!words.empty()) words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
    return words;
}

std::string ShopName(const std::string& term) {
    return LanguageUtils::GetLocalizeString(term, "", LanguageCategory::Shop);
}

// The strings come by value because this coroutine is still waiting on the sheet after Buy has
// returned and Buy's own row is gone.
Task<std::optional<PurchaseItemData>> Charge(std::string title, std::string productId, float priceUsd,
                                             std::string location) {
    if (!co_await StoreSheet::Ask(std::move(title), PriceLabel(priceUsd))) co_return std::nullopt;
    PurchaseItemData purchase = AppStore::Purchase(productId, priceUsd);
    MyAdjust::LogStorePurchase(purchase);
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    GameTracking::TrackPurchase(gameData, 1, location, purchase, priceUsd);
    DBHelper::SaveGameData(gameData);
    QuestCounts::Daily(DailyQuestVariable::PurchaseShop, 1);
    QuestCounts::Achievement(GameAchievementVariable::PurchaseShop, 1);
    QuestCounts::SeasonDaily(SeasonEventDailyQuestType::PurchaseShop, 1);
    QuestCounts::MiniDaily(MiniEventDailyQuestType::PurchaseShop, 1);
    co_return purchase;
}

}  // namespace

Task<std::optional<PurchaseItemData>> Buy(DBShopItem row, std::string location) {
    std::string title = ProductTitle(row);
    // A row without data still goes to the sheet, under its name_code and at 0, which reads
    // "$0.00".
    if (!row.data) return Charge(std::move(title), row.name_code, 0, std::move(location));
    return Charge(std::move(title), row.data->iap_id, row.data->price, std::move(location));
}

Task<std::optional<PurchaseItemData>> Buy(std::string productId, float priceUsd, std::string location) {
    // The title has to be worked out before the identifier is moved into Charge.
    std::string title = ProductTitle(productId);
    return Charge(std::move(title), std::move(productId), priceUsd, std::move(location));
}

std::string ProductTitle(const DBShopItem& row) {
    if (std::string name = ShopName(row.name_code); !name.empty()) return name;
    return InWords(row.data && !row.data->iap_id.empty() ? row.data->iap_id : row.name_code);
}

std::string ProductTitle(const std::string& productId) {
    if (std::string name = ShopName(productId); !name.empty()) return name;
    // Reached when the shop's texts have no entry for the identifier itself. The first row that
    // sells it lends its name, and a row with no name either comes back as the identifier in
    // words.
    for (const Shared<DBShopItem>& row : DBHelper::GetListShopItems())
        if (row->data && row->data->iap_id == productId) return ProductTitle(*row);
    return InWords(productId);
}

std::string PriceLabel(const DBShopItem& row) {
    return PriceLabel(row.data ? row.data->price : 0);
}

std::string PriceLabel(float priceUsd) {
    return fmt::format("${:.2f}", priceUsd);
}

}  // namespace StorePurchase
