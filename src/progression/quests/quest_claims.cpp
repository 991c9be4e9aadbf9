/*
 * Runs every quest, chest and achievement claim through one template, Run, which hands
 * OfflineLogic::RunClaim a set of callbacks. A ClaimKind table gives the family's accessors, log
 * names and token source, and the Claim value tells a first claim, a second claim and a chest
 * apart. The callbacks decide whether the claim is refused, build the reward, set the claim flags
 * and do the follow-up work. They share the quest row found at the start, but fetch the player's
 * state anew from the progress each time.
 */
#include "progression/quests/quest_claims.h"

#include "data/quests/quest_state.h"
#include "data/quests/quests.h"
#include "data/save/progress.h"
#include "data/store/tables.h"
#include "foundation/log/tk_game_log.h"
#include "progression/quests/quest_counter.h"
#include "rules/claims/claim.h"
#include "rules/loot/gacha_manager.h"

namespace QuestClaims {

namespace {

// What a family's claims differ in.
template <class Quest, class State>
struct ClaimKind {
    Shared<State> (DBUserProperty::*state)(const std::string&) const;
    void (DBUserProperty::*store)(const Shared<State>&);
    bool (*isCompleted)(const std::string&);
    // Held by reference, so building these tables only binds an address and does not depend on the
    // families in the other source file being initialised first. Their fields are read when a
    // claim runs.
    const QuestFamily& counts;
    const char* claimEvent;
    const char* claimLocation;
    const char* reclaimLocation;
    const char* chestLocation;
    const char* tokenCounter;            // copied from the token total after a quest claim; null for none
    int (*tokenTotal)(DBUserProperty&);  // the period's quest tokens
};

// Without a record for the day the total is 0, so a caller need not check for one.
int DailyTokens(DBUserProperty& progress) {
    return progress.daily_quest_record ? progress.daily_quest_record->daily_quest_token : 0;
}

int WeeklyTokens(DBUserProperty& progress) {
    return progress.weekly_quest_record ? progress.weekly_quest_record->weekly_quest_token : 0;
}

const ClaimKind<DBDailyQuest, PlayerDailyQuestModel> kDaily{&DBUserProperty::GetPlayerDailyQuest,
                                                            &DBUserProperty::UpdatePlayerDailyQuest,
                                                            DBHelper::IsDailyQuestCompleted,
                                                            QuestFamilies::Daily,
                                                            "daily_claim",
                                                            "claim_daily_quest_reward",
                                                            "re_claim_daily_quest_reward",
                                                            "claim_daily_chest_reward",
                                                            "DailyToken",
                                                            DailyTokens};
const ClaimKind<DBWeeklyQuest, PlayerWeeklyQuestModel> kWeekly{&DBUserProperty::GetPlayerWeeklyQuest,
                                                               &DBUserProperty::UpdatePlayerWeeklyQuest,
                                                               DBHelper::IsWeeklyQuestCompleted,
                                                               QuestFamilies::Weekly,
                                                               "weekly_claim",
                                                               "claim_weekly_quest_reward",
                                                               "reclaim_weekly_quest_reward",
                                                               "claim_weekly_quest_reward",
                                                               "WeeklyToken",
                                                               WeeklyTokens};
// The null entries fit the single way this table is used: ClaimGameAchievement passes
// Claim::First, so the reclaim and chest locations are not picked, and the null tokenCounter makes
// markAfter skip the token copy, and with it the null tokenTotal.
const ClaimKind<DBGameAchievement, PlayerGameAchievementModel> kLifetime{&DBUserProperty::GetPlayerGameAchievement,
                                                                         &DBUserProperty::UpdateGameAchievementModel,
                                                                         DBHelper::IsGameAchievementCompleted,
                                                                         QuestFamilies::Achievement,
                                                                         "achievement_claim",
                                                                         "claim_game_achievement_reward",
                                                                         nullptr,
                                                                         nullptr,
                                                                         nullptr,
                                                                         nullptr};

template <class Quest, class State>
void LogClaim(const ClaimKind<Quest, State>& kind, const Quest& quest) {
    const std::string variable = quest.variable;
    // The score and the goal are both looked up by variable, not by quest id, so quests that share
    // a variable log the same two numbers. The score is the count at the time of logging, which
    // can lie above the goal.
    TKGameLog::LogEvent(kind.claimEvent, {{"quest_id", quest.questId},
                                          {"quest_type", variable},
                                          {"current_score", QuestCounter::Get(kind.counts, variable)},
                                          {"quest_goal", kind.counts.goalPoint(variable)}});
}

enum class Claim { First, Again, Chest };

template <class Quest, class State>
BaseRewardResponse Run(const ClaimKind<Quest, State>& kind, const std::string& questId, Claim claim) {
    const Shared<Quest> quest = DBHelper::FindItem<Quest>(questId);
    // Looks the state up on every call instead of keeping one pointer for the whole claim.
    const auto state = [&] { return (DBHelper::Progress().*kind.state)(questId); };
    EventParams customData{{"quest_id", questId}};
    // Achievement claims carry the id under "item_id" as well; the other families send "quest_id"
    // alone.
    if constexpr (std::is_same_v<Quest, DBGameAchievement>) customData = {{"item_id", questId}, {"quest_id", questId}};
    const char* location = claim == Claim::Again   ? kind.reclaimLocation
                           : claim == Claim::Chest ? kind.chestLocation
                                                   : kind.claimLocation;
    return OfflineLogic::RunClaim(
        {.location = location,
         .customData = customData,
         .isTaken =
             [&] {
                 // An unknown id counts as taken, so the claim is refused. The callbacks below
                 // rely on that when they dereference quest without a check.
                 if (!quest) return true;
                 // Compiled in only for state types that have m_IsReclaimed. For a type without
                 // it, the ordinary test below would decide.
                 if constexpr (requires(State s) { s.m_IsReclaimed; }) {
                     // A second claim needs the first one made and itself not yet made: claimed 0
                     // is refused, claimed 1 with reclaimed 0 goes through, claimed 1 with
                     // reclaimed 1 is refused. Completion is not asked again, since the first
                     // claim already required it.
                     if (claim == Claim::Again) return !state()->m_IsClaimed || state()->m_IsReclaimed;
                 }
                 // First claims and chests share this test, so a chest is a quest row with its own
                 // goal and its own claimed flag.
                 return state()->m_IsClaimed == 1 || !kind.isCompleted(questId);
             },
         .bundle =
             [&] {
                 Shared<OfferData> bundle = ItemRewardDataConfig::ConvertListRewardConfigToOfferData(quest->rewards);
                 if constexpr (std::is_same_v<Quest, DBDailyQuest>) {
                     // The count is read here but raised in markAfter, so the first chest still
                     // sees 0 and gets the extra roll. The next one sees 1 and gets its listed
                     // rewards only. Raising the count before the bundle is built would lose the
                     // extra roll.
                     if (claim == Claim::Chest && DBHelper::Progress().daily_quest_chest_claim < 1) {
                         // The roll may yield nothing; the chest then pays its listed rewards
                         // alone.
                         if (const auto first = GachaManager::OpenGachaBox("FirstDailyChest20"))
                             bundle->AddOffer(first);
                     }
                 }
                 return bundle;
             },
         .markBefore =
             [&] {
                 const Shared<State> marked = state();
                 if constexpr (requires(State s) { s.m_IsReclaimed; }) {
                     // Sets the second flag and leaves m_IsClaimed as it is, so the row stays
                     // claimed and no third claim passes isTaken.
                     if (claim == Claim::Again) marked->m_IsReclaimed = 1;
                 }
                 if (claim != Claim::Again) marked->m_IsClaimed = 1;
                 (DBHelper::Progress().*kind.store)(marked);
             },
         .markAfter =
             [&] {
                 DBUserProperty& progress = DBHelper::Progress();
                 // A chest ends here: it neither copies the token total nor logs the claim event.
                 // Only daily chests are counted.
                 if (claim == Claim::Chest) {
                     if constexpr (std::is_same_v<Quest, DBDailyQuest>) ++progress.daily_quest_chest_claim;
                     return;
                 }
                 // Writes the whole total instead of adding to the counter, so a repeated copy
                 // does no harm: with a counter of 20 and a total of 30 it becomes 30, however
                 // often this runs. It calls the family's setter directly, so unlike
                 // QuestCounter::Set this line neither asks for a save nor refreshes the home
                 // notice. It comes before LogClaim, which reads the counts.
                 if (kind.tokenCounter) (progress.*kind.counts.setPoints)(kind.tokenCounter, kind.tokenTotal(progress));
                 LogClaim(kind, *quest);
             }});
}

}  // namespace

BaseRewardResponse ClaimDailyQuest(const std::string& questId) {
    return Run(kDaily, questId, Claim::First);
}

BaseRewardResponse ReClaimDailyQuest(const std::string& questId) {
    return Run(kDaily, questId, Claim::Again);
}

BaseRewardResponse ClaimDailyChest(const std::string& questId) {
    return Run(kDaily, questId, Claim::Chest);
}

BaseRewardResponse ClaimWeeklyQuest(const std::string& questId) {
    return Run(kWeekly, questId, Claim::First);
}

BaseRewardResponse ReClaimWeeklyQuest(const std::string& questId) {
    return Run(kWeekly, questId, Claim::Again);
}

BaseRewardResponse ClaimWeeklyChest(const std::string& questId) {
    return Run(kWeekly, questId, Claim::Chest);
}

BaseRewardResponse ClaimGameAchievement(const std::string& questId) {
    return Run(kLifetime, questId, Claim::First);
}

}  // namespace QuestClaims
