#include "progression/achievements/achievement_utils.h"

#include "data/battle_pass/battle_pass.h"
#include "data/quests/achievements.h"
#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "engine/core/math.h"
#include "engine/core/services.h"
#include "platform/preferences.h"
#include "progression/achievements/popup_achievement_complete.h"
#include "progression/battle_pass/battle_pass_utils.h"

namespace AchievementUtils {

namespace {

// Where an achievement that keeps its lowest report starts.
constexpr int kNoLowestYet = 999;

std::string ClaimedKey(const std::string& achievementId) {
    return achievementId + "_rc";
}

std::string NoticeKey(const std::string& achievementId) {
    return "pref_achievement_noti_" + achievementId;
}

// The open tasks that count this name: today's first, then the season's.
std::vector<Shared<DBBattlePassTask>> TasksCounting(std::string_view taskName) {
    if (DBHelper::GetListAchievementByVariable(taskName).empty()) return {};
    const int season = DBHelper::Progress().bp_season;
    auto tasks = DBHelper::GetListBPTask(season, "daily");
    for (const auto& task : DBHelper::GetListBPTask(season, "season")) {
        if (BattlePassUtils::CanUnlockTask(*task)) tasks.push_back(task);
    }
    std::erase_if(tasks, [&](const auto& task) {
        const auto achievement = DBHelper::GetAchievement(task->action);
        return !achievement || achievement->variable != taskName;
    });
    return tasks;
}

}  // namespace

void RecordAchievement(std::string_view taskName, int value) {
    const auto tasks = TasksCounting(taskName);
    for (const auto& task : tasks) RecordAchievement(*task, value);

    std::vector<std::string> ready;
    for (const auto& task : tasks) {
        if (CheckAchievementSuccess(task->action) && !GetAchievementComplete(task->action))
            ready.push_back(task->action);
    }
    if (!ready.empty()) PopupAchievementComplete::getInstance().Show(ready);
}

void RecordAchievement(const std::vector<TaskModel>& listTask) {
    for (const TaskModel& report : listTask) RecordAchievement(report.taskName, report.value);
}

void RecordAchievement(const DBBattlePassTask& task, int value) {
    const auto achievement = DBHelper::GetAchievement(task.action);
    if (!achievement) return;
    const int stored = GetAchivementValue(*achievement);
    switch (static_cast<AchivementRecordType>(achievement->rtype)) {
        case AchivementRecordType::Accumulate:
            UserData::SetDataInt(task.action, TruncateToInt(static_cast<double>(stored) + value));
            break;
        case AchivementRecordType::Max:
            if (value > stored) UserData::SetDataInt(task.action, value);
            break;
        case AchivementRecordType::Min:
            if (value < stored) UserData::SetDataInt(task.action, value);
            break;
    }
}

bool CheckAchievementSuccess(const std::string& achievementId) {
    const auto achievement = DBHelper::GetAchievement(achievementId);
    return achievement && CheckAchievementSuccess(*achievement);
}

bool CheckAchievementSuccess(const DBAchievement& achievement) {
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
    return comparison == "=" && savedValue == baseValue;
}

int GetAchivementValue(const DBAchievement& achievement) {
    const auto kind = static_cast<AchivementRecordType>(achievement.rtype);
    if (!IsEnumMember(kind)) return 0;
    return UserData::GetDataInt(achievement.achieveId, kind == AchivementRecordType::Min ? kNoLowestYet : 0);
}

int GetAchivementValue(const std::string& achievementId) {
    const auto achievement = DBHelper::GetAchievement(achievementId);
    return achievement ? GetAchivementValue(*achievement) : 0;
}

int GetAchievementProgress(const std::string& achievementId) {
    return UserData::GetDataInt(achievementId);
}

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

bool CanNoti(const std::string& achievementId) {
    return Services::Get<Preferences>().GetInt(NoticeKey(achievementId)) < 1;
}

}  // namespace AchievementUtils
