/*
 * Turns achievement enum values into their names and counts them in QuestCounter under the
 * Achievement family. The enum overloads forward to the string ones, so both forms reach the same
 * counter. Login progress also needs the stored first day, from which today's day number is worked
 * out.
 */
#include "progression/quests/game_achievement_ultis.h"

#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "foundation/time/my_time_manager.h"
#include "progression/quests/quest_counter.h"

namespace GameAchievementUltis {

namespace {

using QuestFamilies::Achievement;

std::string NameOf(GameAchievementVariable variable) {
    return EnumName(variable);
}

}  // namespace

void RecordAddGameAchievement(GameAchievementVariable variable, int addPoint) {
    RecordAddGameAchievement(NameOf(variable), addPoint);
}

void RecordAddGameAchievement(const std::string& variable, int addPoint) {
    QuestCounter::Add(Achievement, variable, addPoint, false);
}

void RecordSetGameAchievement(GameAchievementVariable variable, int point) {
    RecordSetGameAchievement(NameOf(variable), point);
}

void RecordSetGameAchievement(const std::string& variable, int point) {
    QuestCounter::Set(Achievement, variable, point);
}

void RecordLevelEquipment(int level) {
    const std::string variable = NameOf(GameAchievementVariable::EquipmentLevel);
    const int reached = QuestCounter::Get(Achievement, variable);
    // The count is read once, before either write: from 0, level 5 writes 1 and then 5, while
    // level 3 after a count of 5 writes nothing.
    if (reached == 0) QuestCounter::Set(Achievement, variable, 1);
    if (reached < level) QuestCounter::Set(Achievement, variable, level);
}

void RecordAccLevel() {
    QuestCounter::Raise(Achievement, NameOf(GameAchievementVariable::AccLevel), DBHelper::GetGameData()->level);
}

void RecordLoginGameAchievement() {
    DBUserProperty& progress = DBHelper::Progress();
    // The day number is the key, so a second login on one date adds nothing: logins on days 1, 2
    // and 5 count as 3.
    progress.list_game_achievement_login[GetCurrentLoginGameAchievement()] = true;
    const auto days =
        std::ranges::count_if(progress.list_game_achievement_login, [](const auto& day) { return day.second; });
    QuestCounter::Set(Achievement, NameOf(GameAchievementVariable::Login), static_cast<int>(days));
}

int GetCurrentLoginGameAchievement() {
    return static_cast<int>((MyTimeManager::Now().Date() - GetActiveDay()).TotalDays()) + 1;
}

DateTime GetActiveDay() {
    // Stores the first day before reading it, so later calls count from the same date.
    if (UserData::GetDataString(game_achivement_active).empty()) SetActiveDay();
    return QuestCounter::GetActiveDay(Achievement).Date();
}

void SetActiveDay() {
    QuestCounter::SetActiveDay(Achievement);
}

}  // namespace GameAchievementUltis
