/*
 * Answers what can be claimed from the growth fund and keeps its marks. The claim and second-claim
 * functions are thin wrappers that differ by one flag and meet in Get, Set and CanTake. Marks live
 * in the save's progress by fund id, and bought funds by the name of their type, so renaming an
 * enum value would lose sight of stored purchases.
 */
#include "rules/shop/growth_fund_utils.h"

#include "data/save/game_data.h"
#include "data/save/progress.h"
#include "rules/frame/offline_logic.h"

namespace GrowthFundUtils {

namespace {

// Maps a track and a claim kind to the field that holds the mark, as a pointer to member, so that
// Get and Set share one table. A value outside the enum gives null, which Get reads as unmarked
// and Set ignores.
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
    // Looks up without inserting: a rung that was never marked has no entry and reads as false.
    const Shared<GrowthFundItem>* item = DBHelper::Progress().growth_fund_items.Find(fund.fundId);
    return flag && item && *item && (**item).*flag;
}

void Set(const DBGrowthFund& fund, GrowthFundType type, bool reclaim, bool value) {
    const auto flag = Flag(type, reclaim);
    if (!flag) return;
    // The index operator adds an empty entry for a rung seen for the first time, which the next
    // line fills with a record carrying the fund's id.
    Shared<GrowthFundItem>& item = DBHelper::Progress().growth_fund_items[fund.fundId];
    if (!item) item = ShareCopy(GrowthFundItem{.growthId = fund.fundId});
    (*item).*flag = value;
}

const RewardList& Track(const DBGrowthFund& fund, GrowthFundType type) {
    switch (type) {
        case GrowthFundType::Fund1:
            return fund.reward_fund1;
        case GrowthFundType::Fund2:
            return fund.reward_fund2;
        case GrowthFundType::Free:
            break;
    }
    return fund.reward_free;
}

bool CanTake(const DBGrowthFund& fund, GrowthFundType type, bool reclaim) {
    // The first claim and the second are judged by their own marks alone, so neither waits for the
    // other here. An empty track is never claimable, even on a reached rung of a bought fund.
    return OnEnableReward(fund) && !Track(fund, type).empty() && IsPurchasedGF(type) && !Get(fund, type, reclaim);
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

bool IsPurchasedGF(GrowthFundType type) {
    if (type == GrowthFundType::Free) return true;
    const bool* taken = DBHelper::Progress().growth_fund_purchase.Find(std::string(EnumName(type)));
    // An entry can exist and hold false, so its presence alone does not mean bought.
    return taken && *taken;
}

void SetPurchaseGF(GrowthFundType type, bool taken, DBGameData* gameData) {
    // A fund that is bought stays so: a later call with `taken` false returns here as well.
    if (type == GrowthFundType::Free || IsPurchasedGF(type)) return;
    // Set only when the caller passed no save. It keeps the fetched save alive while `game` refers
    // to it, and tells the last line whether saving is up to this function.
    const Shared<DBGameData> own = gameData ? nullptr : DBHelper::GetGameData();
    DBGameData& game = gameData ? *gameData : *own;
    game.data->growth_fund_purchase[std::string(EnumName(type))] = taken;
    if (own) DBHelper::SaveGameData(own);
}

std::string GetGrowthFundIapId(GrowthFundType type) {
    switch (type) {
        case GrowthFundType::Fund1:
            return OfflineLogic::GF_IAP_1;
        case GrowthFundType::Fund2:
            return OfflineLogic::GF_IAP_2;
        case GrowthFundType::Free:
            break;
    }
    return {};
}

bool OnEnableReward(const DBGrowthFund& fund) {
    return DBHelper::GetGameData()->level >= fund.level;
}

bool CanClaim(const DBGrowthFund& fund, GrowthFundType type) {
    return CanTake(fund, type, false);
}

bool CanReClaim(const DBGrowthFund& fund, GrowthFundType type) {
    return CanTake(fund, type, true);
}

bool CanGetGrowthFund() {
    for (const auto& fund : DBHelper::GetListDBGrowthFund()) {
        // Relies on the rungs being listed by rising level. At level 12 with rungs at 5, 10 and
        // 15, the first two are tested and the walk stops at 15; an unreached rung listed early
        // would hide the ones after it.
        if (!OnEnableReward(*fund)) return false;
        // Looks for first claims only; a reward open just for its second claim does not count.
        for (const GrowthFundType type : EnumValues<GrowthFundType>())
            if (CanClaim(*fund, type)) return true;
    }
    return false;
}

}  // namespace GrowthFundUtils
