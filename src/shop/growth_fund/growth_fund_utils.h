#pragma once

#include "data/offers/growth_fund.h"

// The marks of a growth-fund rung's rewards, claimed and claimed a second time, kept by rung in the save.
namespace GrowthFundUtils {

bool IsClaim(const DBGrowthFund& fund, GrowthFundType type);
void SetClaim(const DBGrowthFund& fund, GrowthFundType type, bool value = true);
bool IsReClaim(const DBGrowthFund& fund, GrowthFundType type);
void SetReClaim(const DBGrowthFund& fund, GrowthFundType type, bool value = true);

}  // namespace GrowthFundUtils
