#pragma once

#include <string>
#include <vector>

#include "data/challenge/challenge_7days_rows.h"
#include "data/quests/quest_rows.h"
#include "data/season_event/season_event_types.h"
#include "data/timed_events/event_daily_quest_type.h"

// What the player did, for all that counts it: the seven-day challenge, the daily and weekly quests, the achievements,
// and the season and mini events. The layers below them tell it here; progression and events register how they count
// before main.
// One report of something that the player did, by the name of the achievements' task that counts it.
struct TaskModel {
    TaskModel(std::string name, int amount) : taskName(std::move(name)), value(amount) {}

    std::string taskName;
    int value;
};

namespace QuestCounts {

struct Quests {
    void (*challenge)(ChallengeQuestType type, int amount) = nullptr;
    void (*challengeReached)(ChallengeQuestType type, int value) = nullptr;
    void (*daily)(DailyQuestVariable variable, int amount) = nullptr;
    void (*weekly)(WeeklyQuestVariable variable, int amount) = nullptr;
    void (*achievement)(GameAchievementVariable variable, int amount) = nullptr;
    void (*tasks)(const std::vector<TaskModel>& tasks) = nullptr;
    void (*clearedWorld)(int world) = nullptr;
    void (*equipmentLevel)(int level) = nullptr;
};

struct Events {
    void (*seasonQuest)(SeasonEventQuestType type, int amount) = nullptr;
    void (*seasonDaily)(SeasonEventDailyQuestType type, int amount) = nullptr;
    void (*miniDaily)(MiniEventDailyQuestType type, int amount) = nullptr;
};

void Register(const Quests& quests);
void Register(const Events& events);

void Challenge(ChallengeQuestType type, int amount);
// A figure that the seven-day challenge holds as it stands now, such as the level reached, in place of a count.
void ChallengeReached(ChallengeQuestType type, int value);
void Daily(DailyQuestVariable variable, int amount);
void Weekly(WeeklyQuestVariable variable, int amount);
void Achievement(GameAchievementVariable variable, int amount);
void Tasks(const std::vector<TaskModel>& tasks);
// A story world won, for the seven-day challenge.
void ClearedWorld(int world);
// A piece of gear raised to this level, for the achievements' best.
void EquipmentLevel(int level);
void SeasonQuest(SeasonEventQuestType type, int amount);
void SeasonDaily(SeasonEventDailyQuestType type, int amount);
void MiniDaily(MiniEventDailyQuestType type, int amount);

}  // namespace QuestCounts
