#pragma once

#include <string>

#include "data/account/db_referral_rewards_config.h"
#include "engine/async/task.h"
#include "engine/core/callback.h"

struct BaseRewardData;

// Bringing friends: a friend's code entered once pays rubies, and the tiers pay as the backend counts the friends who
// entered the player's own code.
namespace ReferralRules {

// Whether the referral popup opens by itself now: once a day at most, while the feature is unlocked. A yes counts as
// the showing.
bool CheckShouldShow();

bool IsTierReached(const DBReferralRewardsConfig& tier, int friends);
bool CanClaimTier(const DBReferralRewardsConfig& tier, int friends);
// Grants every entry of a reached, unclaimed tier: the mark and the reward are saved in one step, and nothing is
// revealed. None when the tier cannot be claimed.
Task<Shared<BaseRewardData>> ClaimTier(Shared<DBReferralRewardsConfig> tier);

// Whether the player may still enter a friend's code.
bool CanEnterCode();
// Sends a friend's code. Once the backend takes it, the rubies and the entered code reach the save together, before
// `done` hears of it; a refusal of any kind, or an empty code, answers none and changes nothing.
void EnterCode(const std::string& code, Action<Shared<BaseRewardData>> done);

// The bar over `rows` tiers for `friends` referred, and where the tier list scrolls to (1 is its top).
float BarFill(int friends, int rows);
float ScrollTarget(int friends, int rows);

}  // namespace ReferralRules
