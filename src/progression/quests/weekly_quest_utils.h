#pragma once

#include <string>

#include "data/quests/quest_rows.h"
#include "engine/time/date_time.h"

// The weekly quests: seven days from the day that a cycle starts, and a new cycle on the first check after them.
namespace WeeklyQuestUtils {

inline constexpr char weekly_quest_active[] = "weekly_quest_active";

// Adds to the count and saves; the named form also logs.
void RecordAddWeeklyQuest(WeeklyQuestVariable variable, int addPoint);
void RecordAddWeeklyQuest(const std::string& variable, int addPoint);
// Marks today's day of the cycle and counts the days marked; a call that starts a new cycle counts nothing.
void RecordLoginWeeklyQuest();
// From the eighth day on, starts a cycle today with everything empty, and saves.
bool CheckNewWeeklyQuest();
// 1 on the cycle's first day.
int GetCurrentWeeklyQuestDay();
// The first day of the cycle, at midnight. Long enough ago to start a new one when none is stored.
DateTime GetActiveDay();
void SetActiveDay();
void LogTrackAddScore(WeeklyQuestVariable variable, int addPoint);

}  // namespace WeeklyQuestUtils
