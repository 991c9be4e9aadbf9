#pragma once

#include "data/mini_event/mini_event_types.h"
#include "engine/core/callback.h"
#include "events/shared/event_daily_quest_book.h"

// A mini event's daily quests, as the shared panel shows them: its window's table and today's draw, its prices, texts
// and analytics. `onChanged` redraws the game popup's dots and home's; `onLeave` closes the popup after a go-to.
class MiniEventDailyQuestBook : public EventDailyQuestBook {
public:
    MiniEventDailyQuestBook(MiniEventType type, Action<> onChanged, Action<> onLeave);

    bool IsRunning() const override;
    EventProgress& Progress() const override;
    std::vector<EventQuestLine> Lines(std::string_view difficulty) const override;
    std::vector<EventDailyQuestModel> Today(std::string_view difficulty) const override;
    std::optional<EventDailyQuestModel> Spare(std::string_view difficulty) const override;
    int ShownCount(std::string_view difficulty) const override;
    int ResetPrice(std::string_view difficulty) const override;
    bool EasySkipByAd() const override { return false; }
    std::string Describe(const std::string& variable) const override;
    std::string Title(std::string_view block) const override;
    std::string ClaimLocation(const std::string& difficult) const override;
    std::string SkipPlacement() const override { return {}; }
    std::string ResetLocation() const override { return "season_event_reset_daily_quest"; }
    void LogClaim(const EventDailyQuestModel& model) const override;
    void LogSpecial(const EventQuestLine& line) const override;
    void Changed() const override;
    void GoTo(EventDailyQuestType type) const override;

private:
    std::string EventName() const;

    MiniEventType m_Type;
    Action<> m_OnChanged, m_OnLeave;
};
