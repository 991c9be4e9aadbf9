#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/mini_event/db_mini_event.h"
#include "data/timed_events/event_daily_quest_model.h"

struct DBGameData;

struct MiniEventDailyQuestModel : EventDailyQuestModel {
    MiniEventDailyQuestModel() = default;
    // Stays empty when there is no such quest.
    MiniEventDailyQuestModel(std::string_view eventName, std::string_view questId);
    explicit MiniEventDailyQuestModel(const DBMiniEventDailyQuest& row);
    MiniEventDailyQuestModel(const DBMiniEventDailyQuest& row, const EventProgress& progress) { Load(row, progress); }

    void SetData(std::string_view eventName, std::string_view questId, int newPoint, bool isClaimed);
};

// The mini events' daily quests. An event that was never opened has none.
namespace DBHelper {

std::vector<Shared<DBMiniEventDailyQuest>> GetListDBMiniEventDailyQuest(std::string_view eventName);
std::vector<Shared<DBMiniEventDailyQuest>> GetListDBMiniEventDailyQuestByDifficult(std::string_view eventName,
                                                                                   std::string_view difficulty);
Shared<DBMiniEventDailyQuest> GetDBMiniEventDailyQuestByNamecode(std::string_view eventName, std::string_view questId);

inline MiniEventDailyQuestModel GetMiniEventDailyQuestModelByNamecode(std::string_view eventName,
                                                                      std::string_view questId) {
    return {eventName, questId};
}
// Today's "easy" or "hard" quests; `count` are drawn first when there are none yet. Saves the game.
std::vector<MiniEventDailyQuestModel> GetListMiniEventDailyQuestModel(const std::string& eventName,
                                                                      std::string_view difficulty, int count);
// The same draw, without saving.
void InitListMiniEventDailyQuestModel(DBGameData& gameData, const std::string& eventName, std::string_view difficulty,
                                      int count);
// A quest to swap a shown one for. None once all have been in play today.
std::optional<MiniEventDailyQuestModel> GetInactiveMiniEventDailyQuestModel(const std::string& eventName,
                                                                            std::string_view difficulty);

}  // namespace DBHelper
