/*
 * Keeps the counters of the three quest families through one set of functions, with a QuestFamily
 * table supplying the accessors, goal lookup, event name and day key. A change goes into the
 * progress first, is then saved, and last refreshes the home notice, so the notice is worked out
 * from the new count.
 */
#include "progression/quests/quest_counter.h"

#include "data/calendar/game_day.h"
#include "data/quests/quests.h"
#include "data/save/progress.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/scenes/home_screen.h"

namespace QuestFamilies {
namespace {

template <class Variable, int (*goalOf)(Variable)>
int GoalByName(const std::string& variable) {
    const auto parsed = ParseEnum<Variable>(variable);
    // A name that is no value of the enum gives a goal of 0 instead of failing.
    return parsed ? goalOf(*parsed) : 0;
}

}  // namespace

const QuestFamily Daily{"daily_add_score",
                        &DBUserProperty::GetDailyQuestPoint,
                        &DBUserProperty::UpdateDailyQuestPoint,
                        GoalByName<DailyQuestVariable, DBHelper::GetDailyQuestGoalPoint>,
                        "daily_quest_active",
                        5};
// Ten days back lies in an earlier week on any weekday. The daily table's five would not do here:
// counted from a Saturday, they reach only the Monday of the same week.
const QuestFamily Weekly{"weekly_add_score",
                         &DBUserProperty::GetWeeklyQuestPoint,
                         &DBUserProperty::UpdateWeeklyQuestPoint,
                         GoalByName<WeeklyQuestVariable, DBHelper::GetWeeklyQuestGoalPoint>,
                         "weekly_quest_active",
                         10};
// The null event keeps LogAddScore silent for achievements. The day key must match the constant
// that GameAchievementUltis::GetActiveDay tests for an empty value, or it would test one key and
// read another.
const QuestFamily Achievement{nullptr,
                              &DBUserProperty::GetGameAchievementPoint,
                              &DBUserProperty::UpdateGameAchievementPoint,
                              GoalByName<GameAchievementVariable, DBHelper::GetGameAchievementGoalPoint>,
                              "game_achivement_active",
                              0};

}  // namespace QuestFamilies

namespace QuestCounter {

int Get(const QuestFamily& family, const std::string& variable) {
    return (DBHelper::Progress().*family.points)(variable);
}

int Add(const QuestFamily& family, const std::string& variable, int addPoint, bool log) {
    const int count = Get(family, variable) + addPoint;
    (DBHelper::Progress().*family.setPoints)(variable, count);
    DBHelper::SaveProgress();
    // Logs after the write because LogAddScore reads the count back: adding 2 to 3 logs a score of
    // 2 and a current score of 5.
    if (log) LogAddScore(family, variable, addPoint);
    RefreshHomeNotice();
    return count;
}

void Set(const QuestFamily& family, const std::string& variable, int point) {
    (DBHelper::Progress().*family.setPoints)(variable, point);
    DBHelper::SaveProgress();
    RefreshHomeNotice();
}

void Raise(const QuestFamily& family, const std::string& variable, int point) {
    // An equal or lower point writes nothing, so it causes no save and no refresh.
    if (Get(family, variable) < point) Set(family, variable, point);
}

void LogAddScore(const QuestFamily& family, const std::string& variable, int addPoint) {
    if (!family.addScoreEvent) return;
    TKGameLog::LogEvent(family.addScoreEvent, {{"quest_type", variable},
                                               {"score", addPoint},
                                               {"current_score", Get(family, variable)},
                                               {"quest_goal", family.goalPoint(variable)}});
}

DateTime GetActiveDay(const QuestFamily& family) {
    return GameDay::Stored(family.activeDayKey, family.daysBackWhenUnset);
}

void SetActiveDay(const QuestFamily& family) {
    GameDay::StoreToday(family.activeDayKey);
}

void RefreshHomeNotice() {
    // Counts also change while no home screen is live; there is then no notice to redraw.
    if (HomeScreen* home = HomeScreen::Live()) home->CheckNotiFeature_DailyQuest();
}

}  // namespace QuestCounter
