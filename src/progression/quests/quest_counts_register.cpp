/*
 * Hands the progression layer's counting functions to QuestCounts as a table of function
 * addresses, so that lower layers can count without including these headers. This happens once,
 * during static initialisation, and counts nothing by itself.
 */
#include "data/quests/quest_counts.h"
#include "progression/achievements/achievement_utils.h"
#include "progression/challenge/challenge_7days_util.h"
#include "progression/quests/daily_quest_utils.h"
#include "progression/quests/game_achievement_ultis.h"
#include "progression/quests/weekly_quest_utils.h"

// The layers below progression count the quests, the achievements and the seven-day challenge through these.
namespace {

void Weekly(WeeklyQuestVariable variable, int amount) {
    WeeklyQuestUtils::RecordAddWeeklyQuest(variable, amount);
}

// Picks the enum overload; RecordAddGameAchievement also takes a string.
void AddAchievement(GameAchievementVariable variable, int amount) {
    GameAchievementUltis::RecordAddGameAchievement(variable, amount);
}

void Tasks(const std::vector<TaskModel>& tasks) {
    AchievementUtils::RecordAchievement(tasks);
}

// The comma expression gives the constant a value, so its initialisation makes the call. Nothing
// refers to this constant, so a linker that leaves unreferenced objects out of a static library
// would leave out the registration too. Designators must keep the order in which Quests declares
// its members.
[[maybe_unused]] const bool kQuests = (QuestCounts::Register(QuestCounts::Quests{
                                           .challenge = &Challenge7DaysUtil::RecordAddChallengeQuest,
                                           .challengeReached = &Challenge7DaysUtil::RecordChallengeQuest,
                                           .daily = &DailyQuestUtils::RecordAddDailyQuest,
                                           .weekly = &Weekly,
                                           .achievement = &AddAchievement,
                                           .tasks = &Tasks,
                                           .clearedWorld = &Challenge7DaysUtil::RecordCompleteWorld,
                                           .equipmentLevel = &GameAchievementUltis::RecordLevelEquipment,
                                       }),
                                       true);

}  // namespace
