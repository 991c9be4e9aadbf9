/*
 * Decides which chapter chests can be claimed, from the goal table, the best world reached and the
 * tracked progress. Goals and worlds are tied together by the type text that AchievementType
 * builds, so both directions of the lookup go through it. The single-goal check and the badge
 * check share CanReceive and differ only in how they find the world and its highest goal.
 */
#include "home/world_achievements/world_achievement_rules.h"

#include <fmt/core.h>
#include <algorithm>

#include "data/catalogue/worlds/worlds.h"
#include "data/quests/achievement_marks.h"
#include "data/quests/achievements.h"
#include "data/save/user_data.h"

namespace WorldUtils {

namespace {

constexpr char kStory[] = "story";

// Builds the type of each story world and compares, rather than reading the number out of the
// text; null when none matches.
Shared<DBWorldConfig> StoryWorldOfType(const std::string& type) {
    for (const Shared<DBWorldConfig>& world : DBHelper::GetListWorldStorys())
        if (world->type == kStory && AchievementType(world->index) == type) return world;
    return nullptr;
}

// Gives 0 for an empty list.
int HighestGoal(const std::vector<Shared<DBAchievement>>& rows) {
    int highest = 0;
    for (const Shared<DBAchievement>& row : rows) highest = std::max(highest, row->value);
    return highest;
}

bool CanReceive(const DBAchievement& achievement, int world, int highestGoal) {
    const bool passed = world < UserData::GetBestWorld();
    const int tracked = UserData::GetDataInt(achievement.variable);
    // The highest goal needs a later world to have been reached; the tracked value alone never
    // opens it. With goals 5, 10 and 20, a tracked 20 in the best world itself opens 5 and 10,
    // while 20 waits until the best world moves past this one.
    const bool blocked = achievement.value >= highestGoal ? !passed : !passed && tracked < achievement.value;
    return !blocked && !AchievementUtils::GetAchievementComplete(achievement.achieveId);
}

}  // namespace

std::string AchievementType(int world) {
    return fmt::format("World{}", world);
}

std::vector<Shared<DBAchievement>> GetWorldAchievements(int world) {
    return DBHelper::GetListAchievementByType(AchievementType(world));
}

bool CanReceiveAchievement(const DBAchievement& achievement) {
    const Shared<DBWorldConfig> world = StoryWorldOfType(achievement.type);
    if (!world) return false;
    const std::vector<Shared<DBAchievement>> rows = DBHelper::GetListAchievementByType(achievement.type);
    if (rows.empty()) return false;
    return CanReceive(achievement, world->index, HighestGoal(rows));
}

bool HasGiftButNotReceive() {
    for (const Shared<DBWorldConfig>& world : DBHelper::GetListWorldStorys()) {
        const std::vector<Shared<DBAchievement>> rows = GetWorldAchievements(world->index);
        // Worked out once per world, so that the rows need no table lookup of their own.
        const int highest = HighestGoal(rows);
        for (const Shared<DBAchievement>& row : rows)
            if (CanReceive(*row, world->index, highest)) return true;
    }
    return false;
}

bool HasReceiveAllAchievement(const DBWorldConfig& world) {
    return std::ranges::all_of(GetWorldAchievements(world.index), [](const Shared<DBAchievement>& row) {
        return AchievementUtils::GetAchievementComplete(row->achieveId);
    });
}

bool IsTopAchievement(const DBAchievement& achievement) {
    // Rows that tie for the highest value all count as the top one.
    return achievement.value >= HighestGoal(DBHelper::GetListAchievementByType(achievement.type));
}

}  // namespace WorldUtils
