#pragma once

#include "engine/core/callback.h"
#include "events/shared/event_daily_quest_book.h"

// The season event's daily quests, as the shared panel shows them: the running season's table and today's draw, its
// prices, texts and analytics. `onChanged` refreshes the hub's counts and badges; `onLeave` closes the hub after a
// go-to.
class SeasonDailyQuestBook : public EventDailyQuestBook {
public:
    SeasonDailyQuestBook(Action<> onChanged, Action<> onLeave);

    bool IsRunning() const override;
    EventProgress& Progress() const override;
    std::vector<EventQuestLine> Lines(std::string_view difficulty) const override;
    std::vector<EventDailyQuestModel> Today(std::string_view difficulty) const override;
    std::optional<EventDailyQuestModel> Spare(std::string_view difficulty) const override;
    int ShownCount(std::string_view difficulty) const override;
    int ResetPrice(std::string_view difficulty) const override;
    bool EasySkipByAd() const override;
    std::string Describe(const std::string& variable) const override;
    std::string Title(std::string_view block) const override;
    std::string ClaimLocation(const std::string& difficult) const override;
    std::string SkipPlacement() const override { return "season_event_skip_easy_quest_ad"; }
    std::string ResetLocation() const override { return "season_event_reset_daily_quest"; }
    void LogClaim(const EventDailyQuestModel& model) const override;
    void LogSpecial(const EventQuestLine& line) const override;
    void Changed() const override;
    void GoTo(EventDailyQuestType type) const override;

private:
    Action<> m_OnChanged, m_OnLeave;
};
