#include "progression/quests/daily_quest_utils.h"

#include "app/time/my_time_manager.h"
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
    if (GetActiveDay() == MyTimeManager::Now().Date()) return false;
    SetActiveDay();
    DBHelper::Progress().ClearDailyQuest();
    DBHelper::SaveProgress();
    return true;
}

DateTime GetActiveDay() {
    return QuestCounter::GetActiveDay(Daily).Date();
}

void SetActiveDay() {
    QuestCounter::SetActiveDay(Daily);
}

void LogTrackAddScore(DailyQuestVariable variable, int addPoint) {
    QuestCounter::LogAddScore(Daily, EnumName(variable), addPoint);
}

}  // namespace DailyQuestUtils
