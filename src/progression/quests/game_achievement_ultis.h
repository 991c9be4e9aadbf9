#pragma once

#include "data/quests/quest_rows.h"

// Counts what the player does towards the lifetime achievements.
namespace GameAchievementUltis {

// TODO(progression): add the points, save, and tell the home screen.
inline void RecordAddGameAchievement(GameAchievementVariable /*variable*/, int /*addPoint*/) {}
// TODO(progression): raise the highest equipment level reached, save, and tell the home screen.
inline void RecordLevelEquipment(int /*level*/) {}

}  // namespace GameAchievementUltis
