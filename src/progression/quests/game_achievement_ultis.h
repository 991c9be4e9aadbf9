#pragma once

#include <string>

#include "data/quests/quest_rows.h"
#include "engine/time/date_time.h"

// Counts what the player does towards the lifetime achievements. Nothing here is ever reset.
namespace GameAchievementUltis {

inline constexpr char game_achivement_active[] = "game_achivement_active";

void RecordAddGameAchievement(GameAchievementVariable variable, int addPoint);
void RecordAddGameAchievement(const std::string& variable, int addPoint);
void RecordSetGameAchievement(GameAchievementVariable variable, int point);
void RecordSetGameAchievement(const std::string& variable, int point);
// Keeps the highest equipment level reached; a fresh count starts at 1.
void RecordLevelEquipment(int level);
// Keeps the highest account level reached.
void RecordAccLevel();
// Marks today and counts the distinct days marked.
void RecordLoginGameAchievement();
// 1 on the first day.
int GetCurrentLoginGameAchievement();
// Stores today when no first day is stored.
DateTime GetActiveDay();
void SetActiveDay();

}  // namespace GameAchievementUltis
