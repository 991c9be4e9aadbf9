/*
 * Keeps the progress of challenge missions, daily and weekly quests, and achievements inside the
 * progress record. The three quest families share the templates below and differ only in their
 * table, state and record types. Each family has a map of states by quest id and one record of
 * points by variable, so several quests can read the same counter. Reading never stores anything;
 * the update methods do.
 */
#include "data/challenge/challenge_mode.h"
#include "data/quests/quest_rows.h"
#include "data/quests/quest_state.h"
#include "data/save/db_user_property.h"
#include "data/store/tables.h"
#include "foundation/log/tk_game_log.h"

namespace {

// The dash keeps the pairs apart: chapter 1 mission 12 gives "1-12", chapter 11 mission 2 gives
// "11-2".
std::string MissionKey(int chapter, int mission) {
    return fmt::format("{}-{}", chapter, mission);
}

template <class Record>
int PointsOf(const Shared<Record>& record, const std::string& variable) {
    return record ? record->quests.GetOr(variable) : 0;
}

// Takes the field by reference so that a record created here stays in the save. `points` replaces
// the old number, so a caller that counts up must pass the new total.
template <class Record>
void SetPoints(Shared<Record>& record, const std::string& variable, int points) {
    if (!record) record = MakeShared<Record>();
    record->quests[variable] = points;
}

// A stored state is returned as it is, without checking its completion again. A fresh one is
// complete if the points already reach the row's value: with a value of 3, points of 3 pass and 2
// do not. If the table has no such quest, the flag keeps its default.
template <class QuestTable, class State, class Record>
Shared<State> StateOf(const OrderedMap<std::string, Shared<State>>& states, const Shared<Record>& record,
                      const std::string& questId) {
    if (Shared<State> stored = states.GetOr(questId)) return stored;
    const auto fresh = MakeShared<State>();
    fresh->questId = questId;
    if (const auto row = DBHelper::FindItem<QuestTable>(questId))
        fresh->m_IsComplete = PointsOf(record, row->variable) >= row->value;
    return fresh;
}

// The first state for an id is stored as the caller's own object, so later edits through that
// pointer reach the save. Handing back a state obtained from the getter merges the stored object
// with itself, which Merge has to tolerate.
template <class State>
void StoreOrMerge(OrderedMap<std::string, Shared<State>>& states, const Shared<State>& state) {
    Shared<State>& stored = states[state->questId];
    if (stored) {
        stored->Merge(*state);
    } else {
        stored = state;
    }
}

}  // namespace

// Both the mission and its m_MissionData must be present, as the key is built from them.
void DBUserProperty::UpdateChallengeMissions(const Shared<PlayerChallengeMission>& mission) {
    auto& stored =
        challenge_missions[MissionKey(mission->m_MissionData->m_ChapNumber, mission->m_MissionData->m_MissionNumber)];
    if (stored) {
        stored->UpdateMission(*mission);
    } else {
        stored = mission;
    }
    // Sends the number of distinct missions stored, so updating a known mission leaves the value
    // unchanged.
    TKGameLog::SetFirebaseUserProperty("best_chapter_challenge", std::to_string(challenge_missions.size()));
}

Shared<PlayerChallengeMission> DBUserProperty::GetChallengeMission(int chapNumber, int missionNumber) const {
    return challenge_missions.GetOr(MissionKey(chapNumber, missionNumber));
}

Shared<PlayerDailyQuestModel> DBUserProperty::GetPlayerDailyQuest(const std::string& questId) const {
    return StateOf<DBDailyQuest>(daily_quests_st, daily_quest_record, questId);
}

void DBUserProperty::UpdatePlayerDailyQuest(const Shared<PlayerDailyQuestModel>& state) {
    StoreOrMerge(daily_quests_st, state);
}

int DBUserProperty::GetDailyQuestPoint(const std::string& variable) const {
    return PointsOf(daily_quest_record, variable);
}

void DBUserProperty::UpdateDailyQuestPoint(const std::string& variable, int point) {
    SetPoints(daily_quest_record, variable, point);
}

// States and points must go together. If the old points stayed, StateOf would mark the fresh
// quests complete at once.
void DBUserProperty::ClearDailyQuest() {
    daily_quests_st.clear();
    daily_quest_record = MakeShared<DailyQuest>();
}

Shared<PlayerWeeklyQuestModel> DBUserProperty::GetPlayerWeeklyQuest(const std::string& questId) const {
    return StateOf<DBWeeklyQuest>(weekly_quests_st, weekly_quest_record, questId);
}

void DBUserProperty::UpdatePlayerWeeklyQuest(const Shared<PlayerWeeklyQuestModel>& state) {
    StoreOrMerge(weekly_quests_st, state);
}

int DBUserProperty::GetWeeklyQuestPoint(const std::string& variable) const {
    return PointsOf(weekly_quest_record, variable);
}

void DBUserProperty::UpdateWeeklyQuestPoint(const std::string& variable, int point) {
    SetPoints(weekly_quest_record, variable, point);
}

void DBUserProperty::ClearWeeklyQuest() {
    weekly_quests_st.clear();
    weekly_quest_record = MakeShared<WeeklyQuest>();
}

// Achievements count in their own DailyQuest object, so ClearDailyQuest does not touch their
// points.
Shared<PlayerGameAchievementModel> DBUserProperty::GetPlayerGameAchievement(const std::string& questId) const {
    return StateOf<DBGameAchievement>(game_achievement_st, game_achievement_record, questId);
}

void DBUserProperty::UpdateGameAchievementModel(const Shared<PlayerGameAchievementModel>& state) {
    StoreOrMerge(game_achievement_st, state);
}

int DBUserProperty::GetGameAchievementPoint(const std::string& variable) const {
    return PointsOf(game_achievement_record, variable);
}

void DBUserProperty::UpdateGameAchievementPoint(const std::string& variable, int point) {
    SetPoints(game_achievement_record, variable, point);
}
