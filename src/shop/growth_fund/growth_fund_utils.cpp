/*
 * Reads and writes the claim marks of a growth-fund rung in the saved progress, found by the
 * rung's fundId. The four public functions differ only in the mark they name; Flag turns track and
 * round into a member pointer, which Get and Set then use.
 */
#include "shop/growth_fund/growth_fund_utils.h"

#include "data/save/progress.h"

namespace GrowthFundUtils {

namespace {

// Null for a type outside the three tracks; Get then answers false and Set does nothing.
bool GrowthFundItem::* Flag(GrowthFundType type, bool reclaim) {
    switch (type) {
        case GrowthFundType::Free:
            return reclaim ? &GrowthFundItem::free_reclaim : &GrowthFundItem::free_claim;
        case GrowthFundType::Fund1:
            return reclaim ? &GrowthFundItem::fund1_reclaim : &GrowthFundItem::fund1_claim;
        case GrowthFundType::Fund2:
            return reclaim ? &GrowthFundItem::fund2_reclaim : &GrowthFundItem::fund2_claim;
    }
    return nullptr;
}

bool Get(const DBGrowthFund& fund, GrowthFundType type, bool reclaim) {
    const auto flag = Flag(type, reclaim);
    // Find is used for reading, so asking about an untouched rung adds no entry to the save.
    const Shared<GrowthFundItem>* item = DBHelper::Progress().growth_fund_items.Find(fund.fundId);
    return flag && item && *item && (**item).*flag;
}

void Set(const DBGrowthFund& fund, GrowthFundType type, bool reclaim, bool value) {
    const auto flag = Flag(type, reclaim);
    if (!flag) return;
    Shared<GrowthFundItem>& item = DBHelper::Progress().growth_fund_items[fund.fundId];
    // The first mark on a rung creates its item, stamped with the rung's id.
    if (!item) item = ShareCopy(GrowthFundItem{.growthId = fund.fundId});
    (*item).*flag = value;
}

}  // namespace

bool IsClaim(const DBGrowthFund& fund, GrowthFundType type) {
    return Get(fund, type, false);
}

void SetClaim(const DBGrowthFund& fund, GrowthFundType type, bool value) {
    Set(fund, type, false, value);
}

bool IsReClaim(const DBGrowthFund& fund, GrowthFundType type) {
    return Get(fund, type, true);
}

void SetReClaim(const DBGrowthFund& fund, GrowthFundType type, bool value) {
    Set(fund, type, true, value);
}

}  // namespace GrowthFundUtils
