#pragma once

#include <string>

#include "data/rewards/offer_data.h"

// One of today's deals, as it was rolled.
struct ShopDailyItem {
    std::string name_code;
    Shared<OfferData> reward_data;
    int item_count = 0;  // multiplies the price
    int buy_count = 0;
    float sale = 0;  // the fraction taken off

    GV_FIELDS(name_code, reward_data, item_count, buy_count, sale);
};
