#pragma once

#include <string>

#include "rules/frame/operation.h"

// The claims of the seven-day challenge: a completed quest of a day that has come, once and once more after an
// advert, and a token milestone. Each refuses with (0, 0) and no change when it is not open or already taken; each
// marks the save before the grant, so a claim stopped half-way is never paid twice. The screen shows the advert.
namespace Challenge7DaysClaims {

BaseRewardResponse ClaimQuest(const std::string& questId);
// Only after the first claim.
BaseRewardResponse ReClaimQuest(const std::string& questId);
// Once the tokens reach its goal. A chest word pays its key; any other first reward names a loot table.
BaseRewardResponse ClaimMilestone(int index);

}  // namespace Challenge7DaysClaims
