#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/rewards/item_reward_data_config.h"
#include "data/timed_events/event_daily_quest_model.h"
#include "data/timed_events/event_progress.h"

// One row of a timed event's daily-quest table, whichever event it belongs to.
struct EventQuestLine {
    std::string questId;
    std::string difficult;  // "easy", "hard" or "special"
    std::string variable;   // an EventDailyQuestType name
    int value = 0;
    std::vector<ItemRewardDataConfig> rewards;

    template <class Row>
    static EventQuestLine Of(const Row& row) {
        return {row.questId, row.difficult, row.variable, row.value, row.rewards};
    }
};

// What the daily-quest panel asks of the event it shows: the season event and each mini event give one. Its table,
// today's draw, its prices and texts, its analytics, and what its own screen does after a change or a go-to.
class EventDailyQuestBook {
public:
    virtual ~EventDailyQuestBook() = default;

    // False without a configuration or outside the event's window, when nothing may be claimed or bought.
    virtual bool IsRunning() const = 0;
    virtual EventProgress& Progress() const = 0;
    // The rows of "easy", "hard" or "special".
    virtual std::vector<EventQuestLine> Lines(std::string_view difficulty) const = 0;
    std::optional<EventQuestLine> Line(std::string_view questId) const;
    // Today's "easy" or "hard" quests, drawn first when there are none yet; saves.
    virtual std::vector<EventDailyQuestModel> Today(std::string_view difficulty) const = 0;
    // A quest of the difficulty that has not been in play today, to swap a shown one for.
    virtual std::optional<EventDailyQuestModel> Spare(std::string_view difficulty) const = 0;
    // Today's progress and claim of a quest, as a model.
    EventDailyQuestModel Fresh(const EventQuestLine& line) const;

    virtual int ShownCount(std::string_view difficulty) const = 0;
    virtual int ResetPrice(std::string_view difficulty) const = 0;
    // Easy quests are then skipped for an advert rather than swapped for rubies.
    virtual bool EasySkipByAd() const = 0;

    // The description of a quest kind, with {0} for its goal.
    virtual std::string Describe(const std::string& variable) const = 0;
    // "QuestEasy", "QuestHard" or "SpecialAchievement".
    virtual std::string Title(std::string_view block) const = 0;

    virtual std::string ClaimLocation(const std::string& difficult) const = 0;
    virtual std::string SkipPlacement() const = 0;
    virtual std::string ResetLocation() const = 0;
    virtual void LogClaim(const EventDailyQuestModel& model) const = 0;
    virtual void LogSpecial(const EventQuestLine& line) const = 0;

    // After a claim, a skip or a swap: the event screen's counts and badges.
    virtual void Changed() const = 0;
    // Opens the quest's feature, and closes the event's screen whatever the quest.
    virtual void GoTo(EventDailyQuestType type) const = 0;
};
