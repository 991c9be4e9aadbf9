/*
 * Binds the shared quest counter to the Daily family, passing each variable on by its enum name.
 * Login points and the daily reset go to the saved progress directly.
 */
#include "progression/quests/daily_quest_utils.h"

#include "data/calendar/game_day.h"
#include "data/save/progress.h"
#include "progression/quests/quest_counter.h"

namespace DailyQuestUtils {

using QuestFamilies::Daily;

void RecordAddDailyQuest(DailyQuestVariable variable, int addPoint) {
    QuestCounter::Add(Daily, EnumName(variable), addPoint, true);
}

void RecordLoginDailyQuest() {
    DBHelper::Progress().UpdateDailyQuestPoint(EnumName(DailyQuestVariable::Login), 1);
    QuestCounter::RefreshHomeNotice();
}

bool CheckNewDailyQuest() {
    // On the same day nothing is touched; on a new day the progress is cleared and saved before
    // true is returned.
    if (!GameDay::CheckNewDay(daily_quest_active)) return false;
    DBHelper::Progress().ClearDailyQuest();
    DBHelper::SaveProgress();
    return true;
}

DateTime GetActiveDay() {
    // Date() drops the time of day.
    return QuestCounter::GetActiveDay(Daily).Date();
}

void SetActiveDay() {
    QuestCounter::SetActiveDay(Daily);
}

void LogTrackAddScore(DailyQuestVariable variable, int addPoint) {
    QuestCounter::LogAddScore(Daily, EnumName(variable), addPoint);
}

}  // namespace DailyQuestUtils
