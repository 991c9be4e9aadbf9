#pragma once

#include <string>
#include <string_view>

#include "data/rewards/offer_data.h"
#include "engine/core/shared.h"
#include "engine/reflect/fields.h"

// The extra rewards that come with a store product.
struct DbPurchaseReward {
    int id = 0;
    int version = 0;
    std::string iap_id;  // "default" serves every product without a row
    int type = 0;        // 0 pays the first entry, 1 a random one, 2 all of them, `delay` apart
    int delay = 0;
    std::string reward_list;  // reward strings, separated by commas

    GV_FIELDS(id, version, iap_id, type, delay, reward_list);

    std::string getId() const { return iap_id; }
};

// A follow-up reward of a purchase, as the backend is asked to deliver it `delay` seconds later.
struct PurchaseRewardData {
    Shared<OfferData> rewards;
    int delay = 0;

    GV_FIELDS(rewards, delay);
};

namespace DBHelper {

Shared<DbPurchaseReward> GetPurchaseReward(std::string_view iapId);
bool CheckCanClaimFirstPurchaseReward();
bool CheckHasClaimedFirstPurchaseReward();

}  // namespace DBHelper
