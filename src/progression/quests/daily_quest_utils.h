#pragma once

#include "data/quests/quest_rows.h"

// Counts what the player does towards today's quests.
namespace DailyQuestUtils {

// TODO(progression): add the points to today's quests of the variable, and save.
inline void RecordAddDailyQuest(DailyQuestVariable /*variable*/, int /*addPoint*/) {}

}  // namespace DailyQuestUtils
