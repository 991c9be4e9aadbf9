#pragma once

#include <algorithm>
#include <string_view>

#include "data/timed_events/event_progress.h"

// Adds points to today's quests of a timed event that count `variable` (exact, case included). A quest scores only
// while it has today's progress entry and stands in the shown easy or hard list, so one swapped out stops scoring.
// `scored` hears each quest row scored, with its new progress.
template <class Rows, class OnScored>
void ScoreShownQuests(EventProgress& progress, const Rows& rows, std::string_view variable, int points,
                      OnScored scored) {
    const auto isShown = [&](const std::string& questId) {
        return std::ranges::find(progress.list_showed_easy_quest, questId) != progress.list_showed_easy_quest.end() ||
               std::ranges::find(progress.list_showed_hard_quest, questId) != progress.list_showed_hard_quest.end();
    };
    for (const auto& row : rows) {
        if (row->variable != variable || !progress.daily_quest_progress_n.contains(row->questId) ||
            !isShown(row->questId))
            continue;
        const int point = progress.GetDailyQuestPoint(row->questId) + points;
        progress.SetDailyQuest(row->questId, point);
        scored(*row, point);
    }
}
