/*
 * Keeps the weekly quests' seven-day cycle and counts the days with a login. QuestCounter stores
 * the counters and the starting day, from which today's number in the cycle is worked out.
 * RecordLoginWeeklyQuest first lets CheckNewWeeklyQuest close a finished cycle, and marks the day
 * only if none was started.
 */
#include "progression/quests/weekly_quest_utils.h"

#include "data/save/progress.h"
#include "foundation/time/my_time_manager.h"
#include "progression/quests/quest_counter.h"

namespace WeeklyQuestUtils {

namespace {

using QuestFamilies::Weekly;

constexpr int kCycleDays = 7;

std::string DayMark(int day) {
    return "Day" + std::to_string(day);
}

}  // namespace

void RecordAddWeeklyQuest(WeeklyQuestVariable variable, int addPoint) {
    QuestCounter::Add(Weekly, EnumName(variable), addPoint, true);
}

void RecordAddWeeklyQuest(const std::string& variable, int addPoint) {
    QuestCounter::Add(Weekly, variable, addPoint, false);
}

void RecordLoginWeeklyQuest() {
    if (CheckNewWeeklyQuest()) return;
    DBUserProperty& progress = DBHelper::Progress();
    progress.UpdateWeeklyQuestPoint(DayMark(GetCurrentWeeklyQuestDay()), 1);
    int days = 0;
    // Counting the marks again makes the total independent of missed days: marks on days 1, 2 and
    // 4 give 3.
    for (int day = 1; day <= kCycleDays; ++day) days += progress.GetWeeklyQuestPoint(DayMark(day));
    progress.UpdateWeeklyQuestPoint(EnumName(WeeklyQuestVariable::Login), days);
    DBHelper::SaveProgress();
}

bool CheckNewWeeklyQuest() {
    if (GetCurrentWeeklyQuestDay() <= kCycleDays) return false;
    SetActiveDay();
    DBHelper::Progress().ClearWeeklyQuest();
    DBHelper::SaveProgress();
    return true;
}

int GetCurrentWeeklyQuestDay() {
    // Whole days since the starting midnight, plus one: 0.5 days give day 1, and 7.2 give day 8,
    // which starts a new cycle.
    return static_cast<int>((MyTimeManager::Now() - GetActiveDay()).TotalDays()) + 1;
}

DateTime GetActiveDay() {
    return QuestCounter::GetActiveDay(Weekly).Date();
}

void SetActiveDay() {
    QuestCounter::SetActiveDay(Weekly);
}

void LogTrackAddScore(WeeklyQuestVariable variable, int addPoint) {
    QuestCounter::LogAddScore(Weekly, EnumName(variable), addPoint);
}

}  // namespace WeeklyQuestUtils
