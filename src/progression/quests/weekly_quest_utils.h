#pragma once

#include "data/quests/quest_rows.h"
#include "engine/time/date_time.h"

// The weekly quests' cycle.
namespace WeeklyQuestUtils {

// The first day of the cycle, at midnight. Long enough ago to start a new one when none is stored.
DateTime GetActiveDay();
// TODO(progression): add the points to this week's quests of the variable, and save.
inline void RecordAddWeeklyQuest(WeeklyQuestVariable /*variable*/, int /*addPoint*/) {}

}  // namespace WeeklyQuestUtils
