/*
 * Decides whether an achievement is reached and keeps its marks. The progress lies in the user
 * data under the achievement's own id and the claimed mark under a key derived from it, so either
 * can be cleared without the other. The notice mark lies in the device preferences instead. A
 * check looks up the row, reads the saved value by the row's record type and compares it with the
 * goal.
 */
#include "data/quests/achievement_marks.h"

#include "data/quests/achievements.h"
#include "data/save/user_data.h"
#include "engine/core/services.h"
#include "engine/reflect/enum.h"
#include "platform/preferences.h"

namespace AchievementUtils {

namespace {

// Where an achievement that keeps its lowest report starts.
constexpr int kNoLowestYet = 999;

// The suffix keeps the mark apart from the progress, which is stored under the bare id.
std::string ClaimedKey(const std::string& achievementId) {
    return achievementId + "_rc";
}

std::string NoticeKey(const std::string& achievementId) {
    return "pref_achievement_noti_" + achievementId;
}

}  // namespace

bool CheckAchievementSuccess(const std::string& achievementId) {
    const auto achievement = DBHelper::GetAchievement(achievementId);
    return achievement && CheckAchievementSuccess(*achievement);
}

bool CheckAchievementSuccess(const DBAchievement& achievement) {
    // World achievements keep no progress of their own: they measure a user property, and their
    // comparison field is not used.
    if (achievement.achieveId.starts_with("World")) return CheckWorldLevelSuccess(achievement);
    return CheckAchievementSuccess(achievement, GetAchivementValue(achievement));
}

bool CheckAchievementSuccess(const DBAchievement& achievement, int savedValue) {
    return CheckValue(achievement.comparison, savedValue, achievement.value);
}

bool CheckWorldLevelSuccess(const DBAchievement& achievement) {
    return UserData::GetDataInt(achievement.variable) >= achievement.value;
}

bool CheckValue(std::string_view comparison, int savedValue, int baseValue) {
    if (comparison == ">") return savedValue > baseValue;
    if (comparison == ">=") return savedValue >= baseValue;
    if (comparison == "<") return savedValue < baseValue;
    if (comparison == "<=") return savedValue <= baseValue;
    // Anything that is not "=" by now is unknown and fails.
    return comparison == "=" && savedValue == baseValue;
}

int GetAchivementValue(const DBAchievement& achievement) {
    const auto kind = static_cast<AchivementRecordType>(achievement.rtype);
    if (!IsEnumMember(kind)) return 0;
    // A lowest-value goal needs the high start. With "<=" and a goal of 5, a start of 0 would
    // count as reached before any report, while 999 does not.
    return UserData::GetDataInt(achievement.achieveId, kind == AchivementRecordType::Min ? kNoLowestYet : 0);
}

int GetAchivementValue(const std::string& achievementId) {
    const auto achievement = DBHelper::GetAchievement(achievementId);
    return achievement ? GetAchivementValue(*achievement) : 0;
}

// Unlike GetAchivementValue, this needs no row, so a lowest-value achievement without a report
// reads 0 here and not 999.
int GetAchievementProgress(const std::string& achievementId) {
    return UserData::GetDataInt(achievementId);
}

// Clears by the rows now in the table, so progress of an id that has no row stays.
void ClearAchievement(std::string_view type) {
    for (const auto& achievement : DBHelper::GetListAchievementByType(type)) UserData::ClearKey(achievement->achieveId);
}

bool GetAchievementComplete(const std::string& key) {
    return UserData::GetDataInt(ClaimedKey(key)) > 0;
}

void SetAchievementComplete(const std::string& key) {
    UserData::SetDataInt(ClaimedKey(key), 1);
}

void ResetAchievementComplete(const std::string& key) {
    UserData::ClearKey(ClaimedKey(key));
}

void SetNoti(const std::string& achievementId, int value) {
    Services::Get<Preferences>().SetInt(NoticeKey(achievementId), value);
}

// Any value of 1 or more holds the notice back.
bool CanNoti(const std::string& achievementId) {
    return Services::Get<Preferences>().GetInt(NoticeKey(achievementId)) < 1;
}

}  // namespace AchievementUtils
