#pragma once

#include "data/battle_pass/battle_pass_rows.h"
#include "data/offers/growth_fund.h"
#include "rules/frame/responses.h"

struct PurchaseItemData;

// The battle pass and the growth fund: their tiers, claimed once on each track and once more as a re-claim, the pass's
// tasks and skips, and the two packs bought with money.
namespace OfflineLogic {

ClaimBPTaskResponse ClaimBPTask(const DBBattlePassTask& task);
BaseRewardResponse ClaimBPReward(const DBBattlePassReward& reward, BPRewardType type);
BaseRewardResponse ReClaimBPReward(const DBBattlePassReward& reward, BPRewardType type);
// Buys the tokens up to `targetToken`. Refused while no season runs, since no token could be added.
BaseRewardResponse ByPassBP(int index, int targetToken, int rubyPrice);
// After the store has completed the purchase (shop/purchase/store_purchase.h), which counted the spending.
BaseResponse PurchaseBPPremium(const PurchaseItemData& purchase, BPRewardType type);

BaseRewardResponse ClaimGFReward(const DBGrowthFund& fund, GrowthFundType type);
BaseRewardResponse ReClaimGFReward(const DBGrowthFund& fund, GrowthFundType type);
BaseResponse PurchaseGFFund(const PurchaseItemData& purchase);

// What the two packs cost in dollars, for the store's purchase.
float BPPriceUsd(BPRewardType type);
float GFPriceUsd(const std::string& productId);

}  // namespace OfflineLogic
