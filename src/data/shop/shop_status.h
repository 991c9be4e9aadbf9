#pragma once

#include <string>

// What a shop item costs at this moment, as the shop works it out for its buy buttons. `alt_price` in
// `alt_price_unit` is a chest's ten-pull.
struct ShopSaleStatus {
    bool ads_available = false;  // an ad may be watched for it now
    float price = 0;
    std::string price_unit;  // a ShopPriceUnit name
    float alt_price = 0;
    std::string alt_price_unit;
    int sale_wait = 0;  // minutes until its cooldown ends
};

// What one of today's deals costs now.
struct ShopDailyStatus {
    bool can_buy = false;
    float price = 0;
    std::string price_unit;
};
