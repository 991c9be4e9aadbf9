// The quest counters, quest claims and patrol claims of the ledger walk.

#include "data/enums/game_feature.h"
#include "data/patrol/patrol.h"
#include "data/quests/quest_rows.h"
#include "data/save/progress.h"
#include "data/store/tables.h"
#include "engine/reflect/json.h"
#include "progression/patrol/patrol_utils.h"
#include "progression/quests/daily_quest_utils.h"
#include "progression/quests/game_achievement_ultis.h"
#include "progression/quests/quest_claims.h"
#include "progression/quests/weekly_quest_utils.h"
#include "support/ledger_walk.h"

namespace {

using namespace QuestClaims;

// Adds two quests and a chest to the table of the given row type. Claiming q1 pays 20 tokens,
// exactly what c1 asks for, while q2 pays rubies and no tokens. Doubled braces are literal JSON
// braces for fmt, and the numbered ones take the arguments.
template <class Quest>
void AddQuests(const char* quest, const char* chest, const char* variable, const char* tokenVariable) {
    DBHelper::AddNewItems(FromJson<Rows<Quest>>(
        fmt::format(R"([
        {{"questId":"q1","type":"{0}","variable":"{2}","value":2,
          "rewards":[{{"item_type":"gold","amount":30}},{{"item_type":"{4}","amount":20}}]}},
        {{"questId":"q2","type":"{0}","variable":"{2}","value":5,"rewards":[{{"item_type":"ruby","amount":4}}]}},
        {{"questId":"c1","type":"{1}","variable":"{3}","value":20,"rewards":[{{"item_type":"gold","amount":90}}]}}])",
                    quest, chest, variable, tokenVariable,
                    std::string_view(chest).starts_with("Daily") ? "daily_quest_token" : "weekly_quest_token")));
}

// The upper bound of Range is exclusive, which keeps the index inside the list. The list must not
// be empty.
std::string Pick(RandomStream& random, std::initializer_list<const char*> ids) {
    return *(ids.begin() + random.Range(0, static_cast<int>(ids.size())));
}

// Initialising this constant registers the steps before main runs, so nothing has to call into the
// file. An entry is a name, the step itself and, where the step needs rows or state, a function
// that prepares them.
const bool kAdded = AddWalkSteps({
    {"count quests",
     [](RandomStream& random) {
         // Draws 0, 1 or 2, so recording an amount of zero is part of the walk as well.
         DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::OpenChest, random.Range(0, 3));
         WeeklyQuestUtils::RecordAddWeeklyQuest(WeeklyQuestVariable::KillBoss, random.Range(0, 3));
         GameAchievementUltis::RecordAddGameAchievement(GameAchievementVariable::KillEnemy, random.Range(0, 3));
         return WalkOutcome{};
     },
     [] {
         // Both families use the ids q1, q2 and c1, but in different row types, so a claim has to
         // look in its own table.
         AddQuests<DBDailyQuest>("DailyQuest", "DailyQuestChest", "OpenChest", "DailyToken");
         AddQuests<DBWeeklyQuest>("WeeklyQuest", "WeeklyQuestChest", "KillBoss", "WeeklyToken");
         // Two stages of one counter: a2 opens at 9 kills, well after a1 at 3.
         DBHelper::AddNewItems(FromJson<Rows<DBGameAchievement>>(R"([
             {"questId":"a1","variable":"KillEnemy","value":3,"rewards":[{"item_type":"gold","amount":10}]},
             {"questId":"a2","variable":"KillEnemy","value":9,"rewards":[{"item_type":"ruby","amount":2}]}])"));
     }},
    {"claim a daily quest",
     [](RandomStream& random) {
         // The id is drawn apart from the kind of claim. A chest id can therefore reach a quest
         // claim, a quest id a chest claim, and "none" matches no row added here.
         const std::string id = Pick(random, {"q1", "q2", "c1", "none"});
         switch (random.Range(0, 3)) {
             case 0:
                 return WalkOutcome::Of(ClaimDailyQuest(id));
             // Drawn with the same chance as the first claim, so a second claim is also tried on
             // quests that were not claimed yet.
             case 1:
                 return WalkOutcome::Of(ReClaimDailyQuest(id));
             default:
                 return WalkOutcome::Of(ClaimDailyChest(id));
         }
     }},
    {"claim a weekly quest",
     [](RandomStream& random) {
         const std::string id = Pick(random, {"q1", "q2", "c1"});
         switch (random.Range(0, 3)) {
             case 0:
                 return WalkOutcome::Of(ClaimWeeklyQuest(id));
             case 1:
                 return WalkOutcome::Of(ReClaimWeeklyQuest(id));
             default:
                 return WalkOutcome::Of(ClaimWeeklyChest(id));
         }
     }},
    {"claim a lifetime stage",
     [](RandomStream& random) { return WalkOutcome::Of(ClaimGameAchievement(Pick(random, {"a1", "a2", "none"}))); }},
    {"let the patrol run",
     [](RandomStream& random) {
         DBHelper::AddPatrolTime_Minutes(random.Range(0, 90));
         return WalkOutcome{};
     }},
    {"claim the patrol",
     [](RandomStream& random) {
         // One claim in three is the quick one paid with stamina; the others collect what the
         // patrol has gathered.
         const auto reward = random.Range(0, 3) == 0 ? PatrolUtils::QuickReceive(QuickPatrolType::Stamina)
                                                     : PatrolUtils::ReceivePatrol();
         // A null reward is reported as a refusal, and any other is handed to the walk as what was
         // granted.
         return WalkOutcome{.refused = !reward, .granted = reward};
     },
     [] {
         // The feature is marked as unlocked before the patrol is asked about its lock and level.
         DBHelper::Progress().SetUnlockedFeature(GameFeature::Patrol);
         PatrolUtils::IsUnlockPatrol();
         DBHelper::GetPatrolLevel();
     }},
    {"roll the quest day",
     [](RandomStream& random) {
         // Happens on one draw in four. Clearing on every draw would seldom let the counts reach
         // the goals of 2 and 5, as a counting step adds at most 2.
         if (random.Range(0, 4) == 0) {
             DBHelper::Progress().ClearDailyQuest();
             DBHelper::Progress().ClearWeeklyQuest();
         }
         return WalkOutcome{};
     }},
});

}  // namespace
