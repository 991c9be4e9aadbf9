#pragma once

#include <string>
#include <string_view>

struct DBAchievement;

// The progress and the claimed mark of every achievement, kept among the save's user properties, and whether it is
// reached.
namespace AchievementUtils {

bool CheckAchievementSuccess(const std::string& achievementId);
bool CheckAchievementSuccess(const DBAchievement& achievement);
bool CheckAchievementSuccess(const DBAchievement& achievement, int savedValue);
bool CheckWorldLevelSuccess(const DBAchievement& achievement);
// Never true for an unknown comparison.
bool CheckValue(std::string_view comparison, int savedValue, int baseValue);

// The stored progress. One that keeps its lowest report starts from 999.
int GetAchivementValue(const DBAchievement& achievement);
int GetAchivementValue(const std::string& achievementId);
// The stored progress, starting from 0 whatever the kind.
int GetAchievementProgress(const std::string& achievementId);
// Forgets the progress of a whole family, but not its claimed marks.
void ClearAchievement(std::string_view type);

// The claimed mark.
bool GetAchievementComplete(const std::string& key);
void SetAchievementComplete(const std::string& key);
void ResetAchievementComplete(const std::string& key);

// An achievement is announced once, until it is set back to 0.
void SetNoti(const std::string& achievementId, int value);
bool CanNoti(const std::string& achievementId);

}  // namespace AchievementUtils
