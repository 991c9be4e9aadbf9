#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"

struct DBAchievement;
struct DBWorldConfig;

// The chapter chests: each story world has a ladder of goals, rows of the achievement table of type "World" and the
// world's number. A goal is a time survived in the world; the world's highest one stands for clearing it. Whether a
// goal can be claimed is worked out from the save each time and never stored.
namespace WorldUtils {

// "World3" for world 3.
std::string AchievementType(int world);
// The world's goals in table order.
std::vector<Shared<DBAchievement>> GetWorldAchievements(int world);
// Not claimed yet, and either the world is cleared or, for any goal but the world's highest, its measured time has
// reached the goal. Never for a type that names no story world.
bool CanReceiveAchievement(const DBAchievement& achievement);
// Whether some story world has a goal to claim: the chapter chest's badge.
bool HasGiftButNotReceive();
// Every goal of the world claimed; also for a world without goals.
bool HasReceiveAllAchievement(const DBWorldConfig& world);
// Whether this is the world's highest goal, the one that stands for clearing it.
bool IsTopAchievement(const DBAchievement& achievement);

}  // namespace WorldUtils
