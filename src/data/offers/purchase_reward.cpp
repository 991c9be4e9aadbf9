/*
 * Finds the extra reward row of a store product and tells whether the first purchase's reward is
 * open, from the purchase count and the claim mark in the progress.
 */
#include "data/offers/purchase_reward.h"

#include "data/save/progress.h"
#include "data/store/rows_by_field.h"

namespace DBHelper {

Shared<DbPurchaseReward> GetPurchaseReward(std::string_view iapId) {
    const auto own = GetFirstBy(&DbPurchaseReward::iap_id, iapId);
    return own ? own : FindItem<DbPurchaseReward>("default");
}

bool CheckCanClaimFirstPurchaseReward() {
    return Progress().purchase_count >= 1 && !CheckHasClaimedFirstPurchaseReward();
}

bool CheckHasClaimedFirstPurchaseReward() {
    return Progress().claim_first_purchase_reward > 0;
}

}  // namespace DBHelper
