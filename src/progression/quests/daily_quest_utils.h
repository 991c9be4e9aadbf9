#pragma once

#include "data/quests/quest_rows.h"
#include "engine/time/date_time.h"

// Counts what the player does towards today's quests, and rolls the day.
namespace DailyQuestUtils {

inline constexpr char daily_quest_active[] = "daily_quest_active";

// Adds to the count, saves and logs.
void RecordAddDailyQuest(DailyQuestVariable variable, int addPoint);
// Does not save: the lifetime achievements' login that follows it does.
void RecordLoginDailyQuest();
// On the first check of a new date, starts the day afresh and saves; the count of chests ever claimed stays.
bool CheckNewDailyQuest();
DateTime GetActiveDay();
void SetActiveDay();
void LogTrackAddScore(DailyQuestVariable variable, int addPoint);

}  // namespace DailyQuestUtils
