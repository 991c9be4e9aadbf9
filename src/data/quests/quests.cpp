/*
 * Answers questions about daily quests, weekly quests and achievements by comparing table rows
 * with the player's progress record. One template holds the shared logic, and three aliases bind
 * it to a family's row type and progress accessors. Completion is worked out from the variable's
 * points on each call, while the claimed flag is read from the quest's stored state. The checks
 * for waiting rewards go through the completion check, so they too can change the progress and
 * save it.
 */
#include "data/quests/quests.h"

#include <algorithm>
#include <set>

#include "data/quests/quest_state.h"
#include "data/save/progress.h"
#include "data/store/tables.h"
#include "foundation/time/my_time_manager.h"
#include "progression/quests/weekly_quest_utils.h"

namespace DBHelper {

namespace {

// The questions that the three families share, over one's table and its part of the progress record.
template <class Quest, auto GetState, auto GetPoints>
struct Family {
    static Rows<Quest> OfType(std::string_view type) {
        return GetListWhere<Quest>([&](const Quest& quest) { return quest.type == type; });
    }
    static Rows<Quest> Counting(std::string_view variable) {
        return GetListWhere<Quest>([&](const Quest& quest) { return quest.variable == variable; });
    }
    static auto State(const std::string& questId) { return (Progress().*GetState)(questId); }
    static bool IsClaimed(const std::string& questId) { return State(questId)->m_IsClaimed == 1; }

    // The points decide the answer, not the stored flag. With a goal of 10, 9 points return false
    // before the state is touched, and 10 points return true. The flag is tested before it is set
    // so that repeated checks do not save again. An unknown id gives false.
    static bool IsCompleted(const std::string& questId) {
        const Shared<Quest> quest = FindItem<Quest>(questId);
        if (!quest || (Progress().*GetPoints)(quest->variable) < quest->value) return false;
        if (const auto state = State(questId); state->m_IsComplete != 1) {
            state->m_IsComplete = 1;
            SaveProgress();
        }
        return true;
    }

    static bool IsWaiting(const Shared<Quest>& quest) {
        return IsCompleted(quest->questId) && !IsClaimed(quest->questId);
    }
    // Walks the family's whole table whatever the row type, so chest rows count too. It stops at
    // the first waiting quest, and rows after that one are not marked complete by this call.
    static bool AnyWaiting() { return std::ranges::any_of(GetList<Quest>(), IsWaiting); }

    // Stops at the first goal above the points in the order the rows arrive, so a variable's rows
    // must come with rising goals. For goals 5, 10 and 20, 10 points give 20, because a goal that
    // is just met counts as reached, and 25 points also give 20.
    static int GoalPoint(const std::string& variable) {
        const int points = (Progress().*GetPoints)(variable);
        int goal = 0;
        for (const auto& quest : Counting(variable)) {
            goal = quest->value;
            if (goal > points) break;
        }
        return goal;
    }
};

using Daily = Family<DBDailyQuest, &DBUserProperty::GetPlayerDailyQuest, &DBUserProperty::GetDailyQuestPoint>;
using Weekly = Family<DBWeeklyQuest, &DBUserProperty::GetPlayerWeeklyQuest, &DBUserProperty::GetWeeklyQuestPoint>;
using Lifetime =
    Family<DBGameAchievement, &DBUserProperty::GetPlayerGameAchievement, &DBUserProperty::GetGameAchievementPoint>;

}  // namespace

Rows<DBDailyQuest> GetListDailyQuest() {
    return Daily::OfType("DailyQuest");
}
Rows<DBDailyQuest> GetListDailyQuestChest() {
    return Daily::OfType("DailyQuestChest");
}
Rows<DBDailyQuest> GetListDailyQuestByVariable(std::string_view variable) {
    return Daily::Counting(variable);
}
bool IsDailyQuestClaim(const std::string& questId) {
    return IsDailyQuestClaim(GetGameData(), questId);
}
// Reads the record passed in, which need not be the current one. Without game data the answer is
// false.
bool IsDailyQuestClaim(const Shared<DBGameData>& gameData, const std::string& questId) {
    return gameData && gameData->data->GetPlayerDailyQuest(questId)->m_IsClaimed == 1;
}
bool IsDailyQuestReClaim(const std::string& questId) {
    return IsDailyQuestReClaim(GetGameData(), questId);
}
bool IsDailyQuestReClaim(const Shared<DBGameData>& gameData, const std::string& questId) {
    return gameData && gameData->data->GetPlayerDailyQuest(questId)->m_IsReclaimed == 1;
}
bool IsDailyQuestCompleted(const std::string& questId) {
    return Daily::IsCompleted(questId);
}
// The enum's name is the lookup key, so it must match the text in the rows' variable column.
int GetDailyQuestGoalPoint(DailyQuestVariable variable) {
    return Daily::GoalPoint(EnumName(variable));
}
// The clock is read once so that both uses agree around midnight. At 22:30 the result is 5400, and
// exactly at midnight it is a full day, 86400.
double GetDailyQuestTimeRemainInSeconds() {
    const DateTime now = MyTimeManager::Now();
    return (now.Date().AddDays(1) - now).TotalSeconds();
}
bool HasDailyQuestUnclaim() {
    return Daily::AnyWaiting();
}

Rows<DBWeeklyQuest> GetListWeeklyQuest() {
    return Weekly::OfType("WeeklyQuest");
}
Rows<DBWeeklyQuest> GetListWeeklyQuestChest() {
    return Weekly::OfType("WeeklyQuestChest");
}
Rows<DBWeeklyQuest> GetListWeeklyQuestByVariable(std::string_view variable) {
    return Weekly::Counting(variable);
}
bool IsWeeklyQuestClaim(const std::string& questId) {
    return Weekly::IsClaimed(questId);
}
bool IsWeeklyQuestReClaim(const std::string& questId) {
    return Weekly::State(questId)->m_IsReclaimed == 1;
}
bool IsWeeklyQuestCompleted(const std::string& questId) {
    return Weekly::IsCompleted(questId);
}
int GetWeeklyQuestGoalPoint(WeeklyQuestVariable variable) {
    return Weekly::GoalPoint(EnumName(variable));
}
// Counts seven days from midnight of the active day: three and a half days after that midnight,
// 302400 seconds are left.
double GetWeeklyQuestTimeRemainInSeconds() {
    return (WeeklyQuestUtils::GetActiveDay().Date().AddDays(7) - MyTimeManager::Now()).TotalSeconds();
}
bool HasWeeklyQuestUnclaim() {
    return Weekly::AnyWaiting();
}

Rows<DBGameAchievement> GetListGameAchievement() {
    return GetList<DBGameAchievement>();
}
Rows<DBGameAchievement> GetListGameAchievementByVariable(std::string_view variable) {
    return Lifetime::Counting(variable);
}
bool IsGameAchievementClaim(const std::string& questId) {
    return Lifetime::IsClaimed(questId);
}
bool IsGameAchievementCompleted(const std::string& questId) {
    return Lifetime::IsCompleted(questId);
}
int GetGameAchievementGoalPoint(GameAchievementVariable variable) {
    return Lifetime::GoalPoint(EnumName(variable));
}

Shared<DBGameAchievement> GetLowestGameAchievementByVariable(std::string_view variable) {
    Shared<DBGameAchievement> lowest;
    for (const auto& rung : Lifetime::Counting(variable)) {
        lowest = rung;
        if (!Lifetime::IsClaimed(rung->questId)) break;
    }
    return lowest;
}

// Checks each variable once, at the first of its rungs met, because only the lowest unclaimed rung
// matters. That rung exists, since the variable came from a row. When the whole ladder is claimed,
// the lookup returns the last rung, which is claimed and so not waiting.
bool HasGameAchievementUnclaim() {
    std::set<std::string> seen;
    return std::ranges::any_of(GetListGameAchievement(), [&](const auto& rung) {
        return seen.insert(rung->variable).second &&
               Lifetime::IsWaiting(GetLowestGameAchievementByVariable(rung->variable));
    });
}

bool HasQuestUnclaim() {
    return HasDailyQuestUnclaim() || HasWeeklyQuestUnclaim() || HasGameAchievementUnclaim();
}

}  // namespace DBHelper
