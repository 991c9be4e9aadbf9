/*
 * Turns a reported name and value into progress on the battle pass tasks that count that name. The
 * overload by name finds the open tasks, records the value on each, and then announces together
 * those that are complete but unclaimed. The overload for a list repeats this for each report,
 * while the one for a task only updates the stored number and announces nothing.
 */
#include "progression/achievements/achievement_utils.h"

#include "data/battle_pass/battle_pass.h"
#include "data/battle_pass/battle_pass_utils.h"
#include "data/quests/achievements.h"
#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "engine/core/math.h"
#include "progression/achievements/popup_achievement_complete.h"

namespace AchievementUtils {

namespace {

// The open tasks that count this name: today's first, then the season's.
std::vector<Shared<DBBattlePassTask>> TasksCounting(std::string_view taskName) {
    // Names that no achievement counts end here, before any task list is fetched.
    if (DBHelper::GetListAchievementByVariable(taskName).empty()) return {};
    const int season = DBHelper::Progress().bp_season;
    auto tasks = DBHelper::GetListBPTask(season, "daily");
    for (const auto& task : DBHelper::GetListBPTask(season, "season")) {
        if (BattlePassUtils::CanUnlockTask(*task)) tasks.push_back(task);
    }
    // A task's action is the id of its achievement. Tasks whose achievement does not exist are
    // dropped too.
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
    // A second pass, so that readiness is judged after every task has been recorded. A task that
    // was already ready is listed again until it is claimed; the popup skips ids that it has
    // announced.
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
            // Added as double because the int sum could overflow: 2147483647 + 1 is exact there.
            UserData::SetDataInt(task.action, TruncateToInt(static_cast<double>(stored) + value));
            break;
        // Keeps the highest report: with 5 stored, 3 changes nothing and 8 is stored.
        case AchivementRecordType::Max:
            if (value > stored) UserData::SetDataInt(task.action, value);
            break;
        // Keeps the lowest report: with 5 stored, 8 changes nothing and 3 is stored.
        case AchivementRecordType::Min:
            if (value < stored) UserData::SetDataInt(task.action, value);
            break;
    }
}

}  // namespace AchievementUtils
