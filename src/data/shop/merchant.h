#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/shared.h"
#include "engine/reflect/fields.h"

// One line of the stock of a merchant met during a run.
struct DBMerchantShop {
    int id = 0;
    int version = 0;
    std::string merchant_id;
    std::string type;
    int rarity = 0;
    int min = 0;
    int max = 0;
    std::string price_unit;
    int perk_chance = 0;

    GV_FIELDS(id, version, merchant_id, type, rarity, min, max, price_unit, perk_chance);

    std::string getId() const { return std::to_string(id); }
};

// What merchants ask for one kind of goods at one rarity.
struct DBMerchantPrice {
    int id = 0;
    int version = 0;
    int rarity = 0;
    std::string type;
    int price = 0;
    std::string price_unit;

    GV_FIELDS(id, version, rarity, type, price, price_unit);

    std::string getId() const { return std::to_string(id); }
};

namespace DBHelper {

std::vector<Shared<DBMerchantShop>> GetListMerchantShop();
std::vector<Shared<DBMerchantShop>> GetListMerchantShop(std::string_view merchantId);
bool IsMerchantId(std::string_view name);
// The case of the type is ignored, that of the unit is not.
Shared<DBMerchantPrice> GetMerchantPrice(std::string_view type, int rarity, std::string_view priceUnit);

}  // namespace DBHelper
