#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/quests/achievement_marks.h"
#include "data/quests/quest_counts.h"

struct DBBattlePassTask;

// Counts reports towards the battle pass's tasks, and announces those that are then ready to claim. What each
// achievement has come to and its claimed mark are the save's (achievement_marks.h). Granting the rewards is the
// caller's business.
namespace AchievementUtils {

// Scores the current season's open tasks that count this name, and announces those that are then ready to claim.
void RecordAchievement(std::string_view taskName, int value);
void RecordAchievement(const std::vector<TaskModel>& listTask);
void RecordAchievement(const DBBattlePassTask& task, int value);

}  // namespace AchievementUtils
