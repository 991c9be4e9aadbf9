#pragma once

#include <string>

#include "engine/core/shared.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/ordered_map.h"

// The day's counts by variable, and its tokens. Lifetime achievements count in one of these too.
struct DailyQuest {
    int daily_quest_token = 0;
    OrderedMap<std::string, int> quests;

    GV_FIELDS(daily_quest_token, quests);
};

// The week's counts by variable, and its tokens.
struct WeeklyQuest {
    int weekly_quest_token = 0;
    OrderedMap<std::string, int> quests;

    GV_FIELDS(weekly_quest_token, quests);
};

// How far the player has taken one goal. Flags are 0 or 1, and merging never clears one.
struct QuestState {
    std::string questId;
    int m_IsComplete = 0;
    int m_IsClaimed = 0;

    GV_FIELDS(questId, m_IsComplete, m_IsClaimed);

    void Merge(const QuestState& other) {
        if (!m_IsComplete) m_IsComplete = other.m_IsComplete;
        if (!m_IsClaimed) m_IsClaimed = other.m_IsClaimed;
    }
};

// The state of a quest whose reward can be claimed again after an ad.
struct ReclaimableQuestState : QuestState {
    int m_IsReclaimed = 0;

    GV_FIELDS_AFTER(QuestState, m_IsReclaimed);

    void Merge(const ReclaimableQuestState& other) {
        QuestState::Merge(other);
        if (!m_IsReclaimed) m_IsReclaimed = other.m_IsReclaimed;
    }
};

struct PlayerDailyQuestModel : ReclaimableQuestState {
    void UpdateDailyQuest(const PlayerDailyQuestModel& other) { Merge(other); }
};

struct PlayerWeeklyQuestModel : ReclaimableQuestState {
    void UpdateWeeklyQuest(const PlayerWeeklyQuestModel& other) { Merge(other); }
};

struct PlayerGameAchievementModel : QuestState {
    void UpdateGameAchievement(const PlayerGameAchievementModel& other) { Merge(other); }
};
