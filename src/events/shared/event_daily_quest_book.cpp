#include "events/shared/event_daily_quest_book.h"

#include <algorithm>

std::optional<EventQuestLine> EventDailyQuestBook::Line(std::string_view questId) const {
    for (const std::string_view difficulty : {"easy", "hard", "special"})
        for (EventQuestLine& line : Lines(difficulty))
            if (line.questId == questId) return std::move(line);
    return std::nullopt;
}

EventDailyQuestModel EventDailyQuestBook::Fresh(const EventQuestLine& line) const {
    const EventProgress& progress = Progress();
    EventDailyQuestModel model;
    model.namecode = line.questId;
    model.quest_type = ParseEnum<EventDailyQuestType>(line.variable).value_or(EventDailyQuestType::Login);
    model.goal = line.value;
    model.UpdateData(model.quest_type == EventDailyQuestType::Login
                         ? std::max(1, progress.GetDailyQuestPoint(line.questId))
                         : progress.GetDailyQuestPoint(line.questId),
                     progress.IsDailyQuestClaimed(line.questId));
    return model;
}
