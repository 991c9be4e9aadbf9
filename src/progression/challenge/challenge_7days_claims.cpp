/*
 * Pays the quests and milestones of the seven-day challenge through OfflineLogic::RunClaim. Each
 * claim hands it callbacks that decide whether to refuse, build the reward, mark the save and log.
 * PayQuest serves both the first and the second claim of a quest, while ClaimMilestone builds its
 * reward inside the refusal check. The callbacks capture locals by reference, so they may run only
 * while the RunClaim call lasts.
 */
#include "progression/challenge/challenge_7days_claims.h"

#include <optional>

#include "data/challenge/challenge_7days.h"
#include "data/rewards/offer_data.h"
#include "data/save/progress.h"
#include "foundation/log/tk_game_log.h"
#include "rules/claims/claim.h"
#include "rules/loot/gacha_manager.h"

namespace Challenge7DaysClaims {

namespace {

// The milestone chests that pay a key rather than roll a table.
struct ChestKey {
    // Compared with the name_code of a milestone's first reward.
    const char* nameCode;
    // The entry of OfferData::keys that the chest adds to the reward.
    const char* key;
};
constexpr ChestKey kChestKeys[] = {{"WoodChest", "silver"}, {"GoldChest", "gold"}};

// Creates the record in the save when there is none, so the marks have a place to go. The
// reference points at the save's own record, not a copy.
Challenge7Days& Record() {
    Shared<Challenge7Days>& record = DBHelper::Progress().challenge_7days;
    if (!record) record = Challenge7Days::New();
    return *record;
}

// An unknown id gives nullopt, which PayQuest turns into a refusal. The row is moved out of the
// config, which relies on the getter handing over a copy of its own.
std::optional<Challenge7DaysModel> FindQuest(const std::string& questId) {
    for (Challenge7DaysModel& quest : DBHelper::GetList7DaysChallengeConfig().listModel)
        if (quest.c_uid == questId) return std::move(quest);
    return std::nullopt;
}

std::optional<Challenge7DaysRewardModel> FindMilestone(int index) {
    for (Challenge7DaysRewardModel& milestone : DBHelper::GetList7DaysChallengeRewardConfig().listReward)
        if (milestone.index == index) return std::move(milestone);
    return std::nullopt;
}

// Open from its own day on, once its points reach the goal.
bool IsOpen(const Challenge7DaysModel& quest) {
    return quest.day <= DBHelper::GetCurrentDayChallenge() && DBHelper::IsChallengeQuestComplete(quest);
}

// The quest is looked up once, before the claim starts, and the callbacks share that copy. The
// flag again picks the location, the refusal rule and the mark to set.
BaseRewardResponse PayQuest(const std::string& questId, bool again) {
    const std::optional<Challenge7DaysModel> quest = FindQuest(questId);
    return OfflineLogic::RunClaim(
        {.location = again ? "reclaim_beginner_challenge_quest" : "claim_beginner_challenge_quest",
         .customData = {{"quest_id", questId}},
         .isTaken =
             [&] {
                 // An unknown quest counts as taken. This check has to come first, because the
                 // reward and log callbacks dereference quest without a test of their own.
                 if (!quest || !IsOpen(*quest)) return true;
                 // The second claim needs the first mark set and its own still unset: claimed and
                 // not reclaimed goes through, while not claimed, or reclaimed already, is
                 // refused.
                 if (again)
                     return !DBHelper::IsChallengeQuestClaim(questId) || DBHelper::IsChallengeQuestReClaim(questId);
                 return DBHelper::IsChallengeQuestClaim(questId);
             },
         .bundle = [&] { return ItemRewardDataConfig::ConvertListRewardConfigToOfferData(quest->rewards); },
         .markBefore =
             [&] {
                 // The two claims have separate marks, so the second leaves the first in place.
                 if (again) return Record().SetChallengeQuestReClaim(questId, true);
                 Record().SetChallengeQuestClaim(questId, true);
             },
         .markAfter =
             [&] {
                 TKGameLog::LogEvent("challenge7_claim_quest", {{"quest_id", questId},
                                                                {"day", quest->day},
                                                                {"quest_type", EnumName(quest->quest_type)},
                                                                {"quest_goal", quest->quest_goal},
                                                                {"current_day", DBHelper::GetCurrentDayChallenge()}});
             }});
}

// None for a milestone without rewards, or whose table rolls nothing.
Shared<OfferData> MilestoneBundle(const Challenge7DaysRewardModel& milestone) {
    if (milestone.rewards.empty()) return nullptr;
    // Only the first reward of the milestone counts; further entries in the list are not read.
    const std::string& nameCode = milestone.rewards.front().name_code;
    for (const ChestKey& chest : kChestKeys) {
        if (nameCode != chest.nameCode) continue;
        auto bundle = MakeShared<OfferData>();
        // For example, WoodChest pays one key under "silver" and never reaches the loot table.
        bundle->keys[chest.key] = 1;
        return bundle;
    }
    return GachaManager::OpenGachaBox(nameCode, 1);
}

}  // namespace

BaseRewardResponse ClaimQuest(const std::string& questId) {
    return PayQuest(questId, false);
}

BaseRewardResponse ReClaimQuest(const std::string& questId) {
    return PayQuest(questId, true);
}

// An index without a milestone is refused like one already claimed. Later callbacks rely on that
// when they dereference milestone.
BaseRewardResponse ClaimMilestone(int index) {
    const std::optional<Challenge7DaysRewardModel> milestone = FindMilestone(index);
    // Filled by isTaken and handed on by the bundle callback, so the loot is rolled once per claim
    // and what was checked is what is paid.
    Shared<OfferData> bundle;
    return OfflineLogic::RunClaim({.location = "claim_beginner_challenge_reward",
                                   .customData = {{"reward_index", std::to_string(index)}},
                                   .isTaken =
                                       [&] {
                                           // Tested before the roll, so a refused claim rolls
                                           // nothing. Tokens equal to the goal are enough: with 30
                                           // of 30 the claim goes on.
                                           if (!milestone || Record().challenge_token < milestone->token ||
                                               DBHelper::IsChallengeRewardClaim(index))
                                               return true;
                                           bundle = MilestoneBundle(*milestone);
                                           // An empty roll refuses the claim here, before the
                                           // milestone is marked, so it is not used up for
                                           // nothing.
                                           return !bundle;
                                       },
                                   .bundle = [&] { return bundle; },
                                   .markBefore = [&] { Record().SetChallengeProgressClaim(index, true); },
                                   .markAfter =
                                       [&] {
                                           TKGameLog::LogEvent("challenge7_claim_chest",
                                                               {{"chest_id", milestone->c_uid},
                                                                {"current_day", DBHelper::GetCurrentDayChallenge()}});
                                       }});
}

}  // namespace Challenge7DaysClaims
