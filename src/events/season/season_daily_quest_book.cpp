/*
 * Supplies the shared daily quest panel with the season's data, turning the season's rows and
 * models into the shared types. Lists are looked up by the running season's code and a difficulty
 * on each call, so nothing is cached here.
 */
#include "events/season/season_daily_quest_book.h"

#include "data/config/config_values.h"
#include "data/config/game_config_manager.h"
#include "data/save/season_progress.h"
#include "data/season_event/season_event.h"
#include "data/season_event/season_event_data.h"
#include "data/season_event/season_event_manager.h"
#include "data/season_event/season_quests.h"

SeasonDailyQuestBook::SeasonDailyQuestBook(Action<> onChanged, Action<> onLeave)
    : EventDailyQuestBook("season_event", LanguageCategory::SeasonEvent, std::move(onChanged), std::move(onLeave)) {}

bool SeasonDailyQuestBook::IsRunning() const {
    return SeasonEventManager::CheckSeasonEventAvailable();
}

EventProgress& SeasonDailyQuestBook::Progress() const {
    // Handed out by reference, so what the panel changes is the season's own progress and not a
    // copy.
    return *DBHelper::GetSeasonEventData();
}

std::vector<EventQuestLine> SeasonDailyQuestBook::Lines(std::string_view difficulty) const {
    std::vector<EventQuestLine> lines;
    for (const auto& row :
         DBHelper::GetListDBSeasonEventDailyQuestByDifficult(DBHelper::GetRunningSeasonEventCode(), difficulty))
        lines.push_back(EventQuestLine::Of(*row));
    return lines;
}

std::vector<EventDailyQuestModel> SeasonDailyQuestBook::Today(std::string_view difficulty) const {
    const auto models = DBHelper::GetListSeasonEventDailyQuestModel(DBHelper::GetRunningSeasonEventCode(), difficulty,
                                                                    ShownCount(difficulty));
    // Builds shared quest models from the season's own, since the two lists differ in element
    // type.
    return {models.begin(), models.end()};
}

std::optional<EventDailyQuestModel> SeasonDailyQuestBook::Spare(std::string_view difficulty) const {
    auto spare = DBHelper::GetInactiveSeasonEventDailyQuestModel(DBHelper::GetRunningSeasonEventCode(), difficulty);
    if (!spare) return std::nullopt;
    return EventDailyQuestModel(*spare);
}

int SeasonDailyQuestBook::ShownCount(std::string_view difficulty) const {
    // "easy" reads season_event_daily_quest_easy_count. RecordLoginSeasonEvent draws the day's
    // quests with the same key and default, so change both together or the number drawn and the
    // number shown will differ.
    return DBHelper::GetConfigInt("season_event_daily_quest_" + std::string(difficulty) + "_count", 5);
}

bool SeasonDailyQuestBook::EasySkipByAd() const {
    return GameConfigManager::getInstance().CF_SEASON_EVENT_EASY_QUEST_SKIP_AD;
}
