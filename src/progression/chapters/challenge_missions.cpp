/*
 * Works out from the save whether a challenge mission is open, won and claimed, and pays its
 * reward. GetMissionStatus and CanClaim only read the progress; ClaimReward tests CanClaim first
 * and leaves the change to the save to a callback that ClaimTail runs.
 */
#include "progression/chapters/challenge_missions.h"

#include "data/challenge/challenge_mode.h"
#include "data/rewards/offer_data.h"
#include "data/save/progress.h"
#include "engine/scene/message_bus.h"
#include "rewards/claim/claim_tail.h"

namespace ChallengeMissions {

namespace {

// A mission with no saved record counts as not won.
bool IsComplete(const Shared<PlayerChallengeMission>& mission) {
    return mission && mission->m_IsComplete == 1;
}

}  // namespace

MissionStatus GetMissionStatus(const DBUserProperty& progress, int chapter, int number) {
    const Shared<PlayerChallengeMission> saved = progress.GetChallengeMission(chapter, number);
    const bool previousWon = IsComplete(progress.GetChallengeMission(chapter, number - 1));
    MissionStatus status;
    // Mission 2 opens once mission 1 is won, and also when 2 itself is already recorded as won,
    // whatever the record of 1 says.
    status.unlocked = number == 1 || IsComplete(saved) || previousWon;
    if (!saved) return status;
    status.complete = IsComplete(saved);
    status.claimed = status.unlocked && saved->m_IsClaimed == 1;
    return status;
}

bool CanClaim(const DBUserProperty& progress, int chapter, int number) {
    const Shared<PlayerChallengeMission> saved = progress.GetChallengeMission(chapter, number);
    return IsComplete(saved) && saved->m_IsClaimed != 1;
}

Task<> ClaimReward(Shared<DBChallengeMode> row) {
    if (!CanClaim(DBHelper::Progress(), row->world, row->number)) co_return;
    RewardList first;
    if (!row->rewards.empty()) first.push_back(row->rewards.front());
    // Copied out so that the callback holds plain numbers and does not depend on the row.
    const int chapter = row->world, number = row->number;
    co_await ClaimTail::Claim({.location = "claim_challenge_mode_reward",
                               .bundle = ItemRewardDataConfig::ConvertListRewardConfigToOfferData(first),
                               .mark = [chapter, number] {
                                   DBUserProperty& progress = DBHelper::Progress();
                                   // Works on a copy and hands that to UpdateChallengeMissions,
                                   // leaving the stored record untouched until then. The lookup
                                   // finds a record because CanClaim required one.
                                   const Shared<PlayerChallengeMission> claimed =
                                       ShareCopy(*progress.GetChallengeMission(chapter, number));
                                   claimed->m_IsClaimed = 1;
                                   progress.UpdateChallengeMissions(claimed);
                                   MessageBus::Post("UpdateChallengeTab");
                               }});
}

}  // namespace ChallengeMissions
