#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/quests/quest_rows.h"

struct DBGameData;

// Daily quests, weekly quests and lifetime achievements: three families that answer the same questions. A completion
// check saves when it is the first to note that a stored quest is complete. A goal point is the first goal that the
// variable's count has not reached, else its last, or 0 when it has none.
namespace DBHelper {

std::vector<Shared<DBDailyQuest>> GetListDailyQuest();
std::vector<Shared<DBDailyQuest>> GetListDailyQuestChest();
std::vector<Shared<DBDailyQuest>> GetListDailyQuestByVariable(std::string_view variable);
bool IsDailyQuestClaim(const std::string& questId);
bool IsDailyQuestClaim(const Shared<DBGameData>& gameData, const std::string& questId);
bool IsDailyQuestReClaim(const std::string& questId);
bool IsDailyQuestReClaim(const Shared<DBGameData>& gameData, const std::string& questId);
bool IsDailyQuestCompleted(const std::string& questId);
int GetDailyQuestGoalPoint(DailyQuestVariable variable);
double GetDailyQuestTimeRemainInSeconds();
bool HasDailyQuestUnclaim();

std::vector<Shared<DBWeeklyQuest>> GetListWeeklyQuest();
std::vector<Shared<DBWeeklyQuest>> GetListWeeklyQuestChest();
std::vector<Shared<DBWeeklyQuest>> GetListWeeklyQuestByVariable(std::string_view variable);
bool IsWeeklyQuestClaim(const std::string& questId);
bool IsWeeklyQuestReClaim(const std::string& questId);
bool IsWeeklyQuestCompleted(const std::string& questId);
int GetWeeklyQuestGoalPoint(WeeklyQuestVariable variable);
// Negative once the week is over.
double GetWeeklyQuestTimeRemainInSeconds();
bool HasWeeklyQuestUnclaim();

std::vector<Shared<DBGameAchievement>> GetListGameAchievement();
std::vector<Shared<DBGameAchievement>> GetListGameAchievementByVariable(std::string_view variable);
bool IsGameAchievementClaim(const std::string& questId);
bool IsGameAchievementCompleted(const std::string& questId);
int GetGameAchievementGoalPoint(GameAchievementVariable variable);
// The ladder's first unclaimed rung, else its last; none for a variable without rungs.
Shared<DBGameAchievement> GetLowestGameAchievementByVariable(std::string_view variable);
bool HasGameAchievementUnclaim();

// Whether any of the three has a reward waiting.
bool HasQuestUnclaim();

}  // namespace DBHelper
