#pragma once

#include "data/mini_event/mini_event_types.h"
#include "events/shared/event_daily_quest_book.h"

// A mini event's daily quests, as the shared panel shows them: its window's table and today's draw. A change also
// redraws home's daily-event dot and the event's own.
class MiniEventDailyQuestBook : public EventDailyQuestBook {
public:
    MiniEventDailyQuestBook(MiniEventType type, Action<> onChanged, Action<> onLeave);

    bool IsRunning() const override;
    EventProgress& Progress() const override;
    std::vector<EventQuestLine> Lines(std::string_view difficulty) const override;
    std::vector<EventDailyQuestModel> Today(std::string_view difficulty) const override;
    std::optional<EventDailyQuestModel> Spare(std::string_view difficulty) const override;
    int ShownCount(std::string_view difficulty) const override;
    bool ClaimLogNamesKind() const override { return false; }
    void Changed() const override;

private:
    std::string EventName() const;

    MiniEventType m_Type;
};
