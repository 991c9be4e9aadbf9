#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "data/timed_events/event_progress.h"
#include "data/timed_events/id_list.h"
#include "engine/core/random.h"
#include "engine/core/shared.h"

// How the season event and the mini events choose the quests of a day. `pool` is the event's rows of `difficulty`, and
// a Model is made from a row and the progress.
namespace DailyQuestDraw {

// Today's quests, drawn first if there are none yet: `count` different ones, or as many as the pool has.
template <class Model, class QuestRow>
std::vector<Model> Today(EventProgress& progress, const std::vector<Shared<QuestRow>>& pool,
                         std::string_view difficulty, int count) {
    std::vector<std::string>* shown = progress.ShownQuests(difficulty);
    if (!shown) return {};
    if (shown->empty()) {
        for (const auto& row : pool) IdList::AddOnce(*shown, row->questId);
        Random::Shuffle(*shown);
        shown->resize(std::min<size_t>(shown->size(), std::max(count, 0)));
    }

    std::vector<Model> models;
    for (const std::string& questId : *shown) {
        const auto row = std::ranges::find_if(pool, [&](const auto& quest) { return quest->questId == questId; });
        if (row == pool.end()) continue;  // A newer configuration has dropped it.
        Model& model = models.emplace_back(**row, progress);
        const auto [saved, isNew] = progress.daily_quest_progress_n.try_emplace(questId, 0);
        if (!isNew) model.point = saved->second;
    }
    return models;
}

// A quest that has not been in play today, to swap a shown one for.
template <class Model, class QuestRow>
std::optional<Model> Spare(EventProgress& progress, std::vector<Shared<QuestRow>> pool, std::string_view difficulty) {
    if (!progress.ShownQuests(difficulty)) return std::nullopt;
    std::erase_if(pool, [&](const auto& row) { return progress.daily_quest_progress_n.contains(row->questId); });
    if (pool.empty()) return std::nullopt;
    return Model(*Random::Pick(pool), progress);
}

}  // namespace DailyQuestDraw
