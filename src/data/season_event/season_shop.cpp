/*
 * Reads the season event's shop rows, and reads or replaces the player's counts in the saved event
 * progress, where exchanges and offers have separate maps.
 */
#include "data/season_event/season_shop.h"

#include <algorithm>

#include "data/save/season_progress.h"
#include "data/season_event/season_event.h"
#include "data/store/rows_by_field.h"
#include "foundation/util/string_utils.h"

namespace DBHelper {

Rows<DBSeasonEventShopItem> GetListSeasonEventShopConfigs() {
    return GetList<DBSeasonEventShopItem>();
}

Rows<DBSeasonEventShopItem> GetListSeasonEventShopConfigs(std::string_view eventCode) {
    return GetListBy(&DBSeasonEventShopItem::event_code, eventCode);
}

Shared<DBSeasonEventShopItem> GetSeasonEventShopItem(int id) {
    // The table keeps ids as text, so each is parsed first: "12" matches 12. Rows of every event
    // are searched.
    return GetFirstWhere<DBSeasonEventShopItem>(
        [&](const auto& row) { return StringUtils::TryParseInt(row.item_id) == id; });
}

int GetSeasonEventExchangeCount(const std::string& itemId) {
    return GetSeasonEventData()->exchange_count.GetOr(itemId);
}

void SetSeasonEventExchangeBuyCount(const std::string& itemId, int value) {
    GetSeasonEventData()->exchange_count[itemId] = value;
}

bool HasItemCanExchange() {
    const Shared<SeasonEventData> progress = GetSeasonEventData();
    return std::ranges::any_of(GetListSeasonEventShopConfigs(GetRunningSeasonEventCode()), [&](const auto& row) {
        // Both conditions must hold for the same row. An item never taken counts as 0; with 2 of 3
        // taken and a price of 50, exactly 50 coins are enough.
        return progress->exchange_count.GetOr(row->item_id) < row->max_buy && progress->season_event_coin >= row->price;
    });
}

int GetSeasonEventOfferBuyCount(const std::string& shopNameCode) {
    return GetSeasonEventData()->offer_buy_count.GetOr(shopNameCode);
}

void SetSeasonEventOfferBuyCount(const std::string& shopNameCode, int value) {
    GetSeasonEventData()->offer_buy_count[shopNameCode] = value;
}

}  // namespace DBHelper
