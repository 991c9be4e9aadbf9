#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/rewards/item_reward_data_config.h"
#include "data/timed_events/event_daily_quest_model.h"
#include "data/timed_events/event_progress.h"
#include "engine/core/callback.h"
#include "foundation/text/language_category.h"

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

// What the daily-quest panel asks of the event it shows: the season event and each mini event give one, which names
// its table, today's draw and its window. The prices, texts, analytics and go-to are the same for every event but for
// the prefix of their keys. `onChanged` refreshes the event's own screen after a claim, a skip or a swap; `onLeave`
// closes it after a go-to.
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
    int ResetPrice(std::string_view difficulty) const;
    // Easy quests are then skipped for an advert rather than swapped for rubies.
    virtual bool EasySkipByAd() const { return false; }

    // The description of a quest kind for a goal of `goal`, with {0} for the goal.
    std::string Describe(const std::string& variable, int goal) const;
    // "QuestEasy", "QuestHard" or "SpecialAchievement".
    std::string Title(std::string_view block) const;
    // The word on the button that swaps a quest for rubies.
    std::string ResetLabel() const;

    std::string ClaimLocation(const std::string& difficult) const;
    virtual std::string SkipPlacement() const { return {}; }
    // Each event spends its own rubies: "season_event_reset_daily_quest", "mini_event_reset_daily_quest".
    std::string ResetLocation() const { return m_Prefix + "_reset_daily_quest"; }
    void LogClaim(const EventDailyQuestModel& model) const;
    // Whether a quest's claim log names the quest's kind: the season's does, a mini event's does not.
    virtual bool ClaimLogNamesKind() const { return true; }
    void LogSpecial(const EventQuestLine& line) const;

    // After a claim, a skip or a swap: the event screen's counts and badges.
    virtual void Changed() const;
    // Opens the quest's feature, and closes the event's screen whatever the quest.
    void GoTo(EventDailyQuestType type) const;

protected:
    // `prefix` keys the event's prices and descriptions: "season_event" or "mini_event".
    EventDailyQuestBook(std::string prefix, LanguageCategory category, Action<> onChanged, Action<> onLeave);

private:
    std::string m_Prefix;
    LanguageCategory m_Category;
    Action<> m_OnChanged, m_OnLeave;
};
