/*
 * Pays out the battle pass and the growth fund, and records the purchases that open them. Reward
 * claims go through RunClaim with a test and a mark for the given reward and type, set before the
 * grant, so a second call is refused. Pass points are a balance rather than a bundle, so
 * ClaimBPTask and ByPassBP add them directly and fill in the receipt by hand. The purchase
 * functions grant no rewards; those are claimed separately.
 */
#include "rules/claims/pass_claims.h"

#include "analytics/log/progression_log.h"
#include "analytics/log/shop_log.h"
#include "backend/tasks/task_creator.h"
#include "data/battle_pass/battle_pass.h"
#include "data/battle_pass/battle_pass_utils.h"
#include "data/config/config_values.h"
#include "data/quests/achievement_marks.h"
#include "data/rewards/item_reward_data_config.h"
#include "data/save/account.h"
#include "data/save/db_user_property.h"
#include "data/shop/purchase_records.h"
#include "foundation/log/tk_game_log_code.h"
#include "platform/app_store.h"
#include "platform/crypto.h"
#include "rules/claims/claim.h"
#include "rules/frame/offline_logic.h"
#include "rules/frame/payment.h"
#include "rules/shop/growth_fund_utils.h"

namespace OfflineLogic {

namespace {

// The field names do not follow the types: the second premium track pays from `data`, the first
// from `box_bp` and the normal one from `box_normal`.
Shared<OfferData> PassBundle(const DBBattlePassReward& reward, BPRewardType type) {
    switch (type) {
        case BPRewardType::Premium2:
            return ItemRewardDataConfig::ConvertListRewardConfigToOfferData(reward.data);
        case BPRewardType::Premium:
            return ItemRewardDataConfig::ConvertListRewardConfigToOfferData(reward.box_bp);
        case BPRewardType::Normal:
            return ItemRewardDataConfig::ConvertListRewardConfigToOfferData(reward.box_normal);
    }
    // Reached only by a value outside the three cases. RunClaim then passes the null bundle on to
    // GetReward.
    return nullptr;
}

// Serves both the first claim and the reclaim of a fund row, so the two pay from the same lists.
Shared<OfferData> FundBundle(const DBGrowthFund& fund, GrowthFundType type) {
    switch (type) {
        case GrowthFundType::Fund2:
            return ItemRewardDataConfig::ConvertListRewardConfigToOfferData(fund.reward_fund2);
        case GrowthFundType::Fund1:
            return ItemRewardDataConfig::ConvertListRewardConfigToOfferData(fund.reward_fund1);
        case GrowthFundType::Free:
            return ItemRewardDataConfig::ConvertListRewardConfigToOfferData(fund.reward_free);
    }
    return nullptr;
}

EventParams SeasonData(const DBBattlePassReward& reward) {
    return {{"bp_index", std::to_string(reward.season)}};
}

// The bought pack, for analytics and for the backend's records.
// The spending was counted when the pass or fund was bought (shop/purchase/store_purchase.h).
void RecordPurchase(const PurchaseItemData& purchase, std::string_view kind, std::string_view eventName) {
    TKGameLog::LogPurchaseEvent(eventName, {}, purchase);
    // Each call creates a record with a new id. The status is fixed as complete because this runs
    // for a pack already bought, and the product id fills both item_code and iap_id.
    DBPlayerShopItem record{.uid = Crypto::NewGuid(),
                            .playerUid = DBHelper::GetPlayerId(),
                            .item_code = purchase.iap_id,
                            .status = "complete",
                            .msg = "success",
                            .iap_id = purchase.iap_id,
                            .receipt = purchase.receipt,
                            .type = std::string(kind)};
    TaskCreator::AddTaskAddShopItem(record);
}

}  // namespace

// A configured price wins over the number written here. An unknown product gets 4.99 without a
// look at the config.
float GFPriceUsd(const std::string& productId) {
    if (productId == GF_IAP_1) return DBHelper::GetConfigFloat("growth_fund_iap_1_price", 4.99f);
    if (productId == GF_IAP_2) return DBHelper::GetConfigFloat("growth_fund_iap_2_price", 19.99f);
    return 4.99f;
}

float BPPriceUsd(BPRewardType type) {
    // Every type other than Premium2, Normal included, gets the price of the first pass.
    return type == BPRewardType::Premium2 ? DBHelper::GetConfigFloat("bp2_usd_price", 19.99f)
                                          : DBHelper::GetConfigFloat("bp_usd_price", 4.99f);
}

ClaimBPTaskResponse ClaimBPTask(const DBBattlePassTask& task) {
    const auto gameData = DBHelper::GetGameData();
    // The count is read before the task is marked complete, and the same number goes to the
    // balance and the receipt.
    const int tokens = BattlePassUtils::GetTokenCount(task);
    DBHelper::IncreaseBPToken(*gameData, tokens, "bp_task");
    AchievementUtils::SetAchievementComplete(task.action);
    SaveChanged(gameData);
    auto data = MakeShared<BaseRewardData>();
    data->bp_token = tokens;
    return DoneWith<ClaimBPTaskResponse>(data);
}

BaseRewardResponse ClaimBPReward(const DBBattlePassReward& reward, BPRewardType type) {
    return RunClaim({.location = "battle_pass",
                     .customData = SeasonData(reward),
                     .isTaken = [&] { return BattlePassUtils::IsClaim(reward, type); },
                     .bundle = [&] { return PassBundle(reward, type); },
                     .markBefore = [&] { BattlePassUtils::SetClaim(reward, type); }});
}

// Pays the same bundle as ClaimBPReward, but is tested and marked through the ReClaim pair and
// granted under its own location.
BaseRewardResponse ReClaimBPReward(const DBBattlePassReward& reward, BPRewardType type) {
    return RunClaim({.location = "reclaim_battle_pass",
                     .customData = SeasonData(reward),
                     .isTaken = [&] { return BattlePassUtils::IsReClaim(reward, type); },
                     .bundle = [&] { return PassBundle(reward, type); },
                     .markBefore = [&] { BattlePassUtils::SetReClaim(reward, type); }});
}

// The target is a total to reach, not an amount to add, and the price is passed in by the caller.
BaseRewardResponse ByPassBP(int index, int targetToken, int rubyPrice) {
    // The points could not be added: the rubies must not be taken either.
    if (!DBHelper::CanAddBPToken()) return RefusedAs<BaseRewardResponse>(Refused());
    const auto gameData = DBHelper::GetGameData();
    // The price is checked before Pay, so a player who cannot afford it loses nothing and gets the
    // refusal that CheckPrice gave.
    if (const auto refusal = CheckPrice(*gameData, RubyPrice(rubyPrice)))
        return RefusedAs<BaseRewardResponse>(*refusal);
    const EventParams data{{"bp_index", std::to_string(index)}, {"price", std::to_string(rubyPrice)}};
    Pay(gameData, RubyPrice(rubyPrice), "bp_pass", data);
    // With 30 points and a target of 100, 70 are added. With 120 the difference would be -20, and
    // the lower limit of 0 keeps points from being taken away.
    const int tokens = std::max(0, targetToken - gameData->data->bp_token);
    DBHelper::IncreaseBPToken(*gameData, tokens, "bp_pass", data);
    TKGameLog::LogByPassBP(index, rubyPrice, targetToken);
    SaveChanged(gameData);
    auto reward = MakeShared<BaseRewardData>();
    reward->bp_token = tokens;
    return DoneWith(reward);
}

BaseResponse PurchaseBPPremium(const PurchaseItemData& purchase, BPRewardType type) {
    const auto gameData = DBHelper::GetGameData();
    // The purchase is kept as the current season frame rather than as a yes or no, so it can be
    // told from one made in another season. Every type except Premium2 is written to the first
    // pass's field.
    const bool second = type == BPRewardType::Premium2;
    (second ? gameData->data->bp_purchase2 : gameData->data->bp_purchase) =
        BattlePassUtils::GetCurrentBPTaskFrame("season");
    RecordPurchase(purchase, "battle_pass", TKGameLogCode::battle_pass_purchase);
    SaveChanged(gameData);
    return Done();
}

BaseRewardResponse ClaimGFReward(const DBGrowthFund& fund, GrowthFundType type) {
    // Works as the battle pass claim does: the mark is tested first, then set before the grant,
    // and all of it precedes the save. No custom data is sent.
    return RunClaim({.location = "growth_fund",
                     .isTaken = [&] { return GrowthFundUtils::IsClaim(fund, type); },
                     .bundle = [&] { return FundBundle(fund, type); },
                     .markBefore = [&] { GrowthFundUtils::SetClaim(fund, type); }});
}

BaseRewardResponse ReClaimGFReward(const DBGrowthFund& fund, GrowthFundType type) {
    // The ReClaim pair keeps this payout's mark apart from the one ClaimGFReward sets.
    return RunClaim({.location = "reclaim_growth_fund",
                     .isTaken = [&] { return GrowthFundUtils::IsReClaim(fund, type); },
                     .bundle = [&] { return FundBundle(fund, type); },
                     .markBefore = [&] { GrowthFundUtils::SetReClaim(fund, type); }});
}

BaseResponse PurchaseGFFund(const PurchaseItemData& purchase) {
    const auto gameData = DBHelper::GetGameData();
    // The purchase is carried by the analytics event and the queued shop record; this function
    // sets no field of the game data itself.
    RecordPurchase(purchase, "growth_fund", TKGameLogCode::growth_fund_purchase_success);
    SaveChanged(gameData);
    return Done();
}

}  // namespace OfflineLogic
