#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/season_event/db_season_event_quest.h"
#include "data/season_event/season_event_types.h"
#include "data/timed_events/event_daily_quest_model.h"

struct DBGameData;

// Making the model of a login quest also completes that quest in the saved progress.
struct SeasonEventDailyQuestModel : EventDailyQuestModel {
    SeasonEventDailyQuestModel() = default;
    // Stays empty when there is no such quest.
    SeasonEventDailyQuestModel(std::string_view eventCode, std::string_view questId);
    explicit SeasonEventDailyQuestModel(const DBSeasonEventDailyQuest& row);
    SeasonEventDailyQuestModel(const DBSeasonEventDailyQuest& row, EventProgress& progress);

    void SetData(std::string_view eventCode, std::string_view questId, int newPoint, bool isClaimed);
};

// The season event's cumulative and daily quests.
namespace DBHelper {

// Of every event.
std::vector<Shared<DBSeasonEventQuest>> GetListQuest();
Shared<DBSeasonEventQuest> GetDBSeasonEventQuestByType(std::string_view eventCode, SeasonEventQuestType type);
bool IsClaimSeasonEventQuest(SeasonEventQuestType type, int point);
bool HasUnclaimedSeasonEventQuest();

// An empty code stands for the running event.
std::vector<Shared<DBSeasonEventDailyQuest>> GetListDBSeasonEventDailyQuest(std::string_view eventCode = {});
// These two find nothing for an event other than the running one.
std::vector<Shared<DBSeasonEventDailyQuest>> GetListDBSeasonEventDailyQuestByDifficult(std::string_view eventCode,
                                                                                       std::string_view difficulty);
Shared<DBSeasonEventDailyQuest> GetDBSeasonEventDailyQuestByNamecode(std::string_view eventCode,
                                                                     std::string_view questId);

SeasonEventDailyQuestModel GetSeasonEventDailyQuestModelByNamecode(std::string_view eventCode,
                                                                   std::string_view questId);
// Today's "easy" or "hard" quests; `count` are drawn first when there are none yet. Saves the game.
std::vector<SeasonEventDailyQuestModel> GetListSeasonEventDailyQuestModel(std::string_view eventCode,
                                                                          std::string_view difficulty, int count);
// The same draw, without saving.
void InitListSeasonEventDailyQuestModel(DBGameData& gameData, std::string_view eventCode, std::string_view difficulty,
                                        int count);
// A quest to swap a shown one for. None once all have been in play today.
std::optional<SeasonEventDailyQuestModel> GetInactiveSeasonEventDailyQuestModel(std::string_view eventCode,
                                                                                std::string_view difficulty);
// Also true while the reward for finishing them all waits.
bool HasUnclaimedSeasonEventDailyQuest();

}  // namespace DBHelper
