#pragma once

#include <string>

#include "data/offers/growth_fund.h"

struct DBGameData;

// The rules of the growth fund: a ladder of rungs opened by the account level, each with a reward on a free track and
// on two tracks that open once their fund is bought. Claim marks are kept by rung in the save; the rules engine grants.
namespace GrowthFundUtils {

// The marks of a rung's rewards, claimed and claimed a second time. The caller saves.
bool IsClaim(const DBGrowthFund& fund, GrowthFundType type);
void SetClaim(const DBGrowthFund& fund, GrowthFundType type, bool value = true);
bool IsReClaim(const DBGrowthFund& fund, GrowthFundType type);
void SetReClaim(const DBGrowthFund& fund, GrowthFundType type, bool value = true);

// The free track counts as always bought.
bool IsPurchasedGF(GrowthFundType type);
// Records a bought fund; a fund already bought, or the free track, is left alone. Saves only when no game data is
// given, since the caller then owns the save.
void SetPurchaseGF(GrowthFundType type, bool taken, DBGameData* gameData = nullptr);
// The pack that sells the fund; empty for the free track.
std::string GetGrowthFundIapId(GrowthFundType type);

// The account level has reached the rung.
bool OnEnableReward(const DBGrowthFund& fund);
// The rung's reward on the track may be claimed now: reached, present, bought, and not yet marked.
bool CanClaim(const DBGrowthFund& fund, GrowthFundType type);
bool CanReClaim(const DBGrowthFund& fund, GrowthFundType type);
// Some reached rung has a reward to claim; the walk stops at the first rung that is not reached.
bool CanGetGrowthFund();
inline bool ShouldShowGrowthNoti() {
    return CanGetGrowthFund();
}

}  // namespace GrowthFundUtils
