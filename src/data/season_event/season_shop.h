#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/season_event/db_season_event_item.h"

// The season event's exchange and offers, and how often the player has taken each. Nothing here saves the game.
namespace DBHelper {

std::vector<Shared<DBSeasonEventShopItem>> GetListSeasonEventShopConfigs();
std::vector<Shared<DBSeasonEventShopItem>> GetListSeasonEventShopConfigs(std::string_view eventCode);
inline std::vector<Shared<DBSeasonEventShopItem>> GetListSeasonEventShopItem() {
    return GetListSeasonEventShopConfigs();
}
// The first row whose `item_id` is this number, or none.
Shared<DBSeasonEventShopItem> GetSeasonEventShopItem(int id);

int GetSeasonEventExchangeCount(const std::string& itemId);
void SetSeasonEventExchangeBuyCount(const std::string& itemId, int value);
// Whether the player's coins pay for something that is not sold out.
bool HasItemCanExchange();

int GetSeasonEventOfferBuyCount(const std::string& shopNameCode);
void SetSeasonEventOfferBuyCount(const std::string& shopNameCode, int value);

}  // namespace DBHelper
