#pragma once

#include "events/shared/event_daily_quest_book.h"

// The season event's daily quests, as the shared panel shows them: the running season's table and today's draw; its
// easy quests may be skipped for an advert.
class SeasonDailyQuestBook : public EventDailyQuestBook {
public:
    SeasonDailyQuestBook(Action<> onChanged, Action<> onLeave);

    bool IsRunning() const override;
    EventProgress& Progress() const override;
    std::vector<EventQuestLine> Lines(std::string_view difficulty) const override;
    std::vector<EventDailyQuestModel> Today(std::string_view difficulty) const override;
    std::optional<EventDailyQuestModel> Spare(std::string_view difficulty) const override;
    int ShownCount(std::string_view difficulty) const override;
    bool EasySkipByAd() const override;
    std::string SkipPlacement() const override { return "season_event_skip_easy_quest_ad"; }
};
