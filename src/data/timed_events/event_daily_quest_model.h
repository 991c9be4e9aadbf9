#pragma once

#include <string>

#include "data/timed_events/event_daily_quest_type.h"
#include "data/timed_events/event_progress.h"

// One of today's quests of a timed event, as its screen shows it. Not saved.
struct EventDailyQuestModel {
    std::string namecode;
    EventDailyQuestType quest_type = EventDailyQuestType::Login;
    int point = 0;
    int goal = 0;
    bool is_claimed = false;

    void UpdateData(int newPoint, bool isClaimed) {
        point = newPoint;
        is_claimed = isClaimed;
    }
    void UpdateData(const EventDailyQuestModel& other) { UpdateData(other.point, other.is_claimed); }

protected:
    template <class QuestRow>
    void Describe(const QuestRow& row) {
        namecode = row.questId;
        quest_type = ParseEnum<EventDailyQuestType>(row.variable).value_or(EventDailyQuestType::Login);
        goal = row.value;
    }

    // A login quest shows as done: the player is here.
    template <class QuestRow>
    void Load(const QuestRow& row, const EventProgress& progress) {
        Describe(row);
        UpdateData(quest_type == EventDailyQuestType::Login ? 1 : progress.GetDailyQuestPoint(namecode),
                   progress.IsDailyQuestClaimed(namecode));
    }
};
