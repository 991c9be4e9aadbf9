#pragma once

#include <string>

#include "rules/frame/operation.h"

// The claims of the quest screens: a completed quest once, again after an ad, and a token chest. Each refuses with
// (0, 0) and no change when the quest is not completed or already taken; a claim of a quest copies the period's token
// total to its token counter, which the chests count. The screens show the ad before a second claim.
namespace QuestClaims {

BaseRewardResponse ClaimDailyQuest(const std::string& questId);
BaseRewardResponse ReClaimDailyQuest(const std::string& questId);
// The player's first daily chest ever also rolls "FirstDailyChest20".
BaseRewardResponse ClaimDailyChest(const std::string& questId);

BaseRewardResponse ClaimWeeklyQuest(const std::string& questId);
BaseRewardResponse ReClaimWeeklyQuest(const std::string& questId);
BaseRewardResponse ClaimWeeklyChest(const std::string& questId);

// A stage of a lifetime ladder, lowest first.
BaseRewardResponse ClaimGameAchievement(const std::string& questId);

}  // namespace QuestClaims
