#include "data/quests/quest_counts.h"
#include "progression/challenge/challenge_7days_util.h"
#include "progression/quests/daily_quest_utils.h"
#include "progression/quests/game_achievement_ultis.h"
#include "progression/quests/weekly_quest_utils.h"

// The layers below progression count the quests, the achievements and the seven-day challenge through these.
namespace {

[[maybe_unused]] const bool kQuests =
    (QuestCounts::Register(QuestCounts::Quests{
         .challenge = &Challenge7DaysUtil::RecordAddChallengeQuest,
         .daily = &DailyQuestUtils::RecordAddDailyQuest,
         .weekly = [](WeeklyQuestVariable variable,
                      int amount) { WeeklyQuestUtils::RecordAddWeeklyQuest(variable, amount); },
         .achievement = [](GameAchievementVariable variable,
                           int amount) { GameAchievementUltis::RecordAddGameAchievement(variable, amount); }}),
     true);

}  // namespace
