/*
 * Joins the quest rows of the mini events with the player's progress to make quest models. The
 * rows are filtered by event and difficulty, then DailyQuestDraw picks from them and records the
 * draw in the event's MiniEventData. That progress is shared with the save data, so a draw lasts
 * only if a save follows: one function here saves by itself, another leaves it to its caller.
 */
#include "data/mini_event/mini_event_quests.h"

#include "data/mini_event/mini_events.h"
#include "data/save/progress.h"
#include "data/store/rows_by_field.h"
#include "data/timed_events/daily_quest_draw.h"

MiniEventDailyQuestModel::MiniEventDailyQuestModel(std::string_view eventName, std::string_view questId) {
    // A found row goes through the row constructor, which also fetches the progress; otherwise the
    // model keeps its defaults.
    if (const auto row = DBHelper::GetDBMiniEventDailyQuestByNamecode(eventName, questId)) {
        *this = MiniEventDailyQuestModel(*row);
    }
}

MiniEventDailyQuestModel::MiniEventDailyQuestModel(const DBMiniEventDailyQuest& row) {
    const Shared<MiniEventData> progress = DBHelper::GetMiniEventData(row.mini_event_name_code);
    // An event without progress is read against a blank one, so its quest can still be shown. The
    // blank object is not stored and lives just until Load returns.
    Load(row, *(progress ? progress : MakeShared<MiniEventData>()));
}

void MiniEventDailyQuestModel::SetData(std::string_view eventName, std::string_view questId, int newPoint,
                                       bool isClaimed) {
    if (const auto row = DBHelper::GetDBMiniEventDailyQuestByNamecode(eventName, questId)) Describe(*row);
    // Runs even when no row was found: the points and the claim are updated while the description
    // stays as it was.
    UpdateData(newPoint, isClaimed);
}

namespace DBHelper {

Rows<DBMiniEventDailyQuest> GetListDBMiniEventDailyQuest(std::string_view eventName) {
    return GetListBy(&DBMiniEventDailyQuest::mini_event_name_code, eventName);
}

Rows<DBMiniEventDailyQuest> GetListDBMiniEventDailyQuestByDifficult(std::string_view eventName,
                                                                    std::string_view difficulty) {
    return GetListWhere<DBMiniEventDailyQuest>(
        [&](const auto& row) { return row.mini_event_name_code == eventName && row.difficult == difficulty; });
}

Shared<DBMiniEventDailyQuest> GetDBMiniEventDailyQuestByNamecode(std::string_view eventName, std::string_view questId) {
    // The quest id is matched together with the event, the same pair that the row's getId joins.
    return GetFirstWhere<DBMiniEventDailyQuest>(
        [&](const auto& row) { return row.mini_event_name_code == eventName && row.questId == questId; });
}

std::vector<MiniEventDailyQuestModel> GetListMiniEventDailyQuestModel(const std::string& eventName,
                                                                      std::string_view difficulty, int count) {
    const Shared<MiniEventData> progress = GetMiniEventData(eventName);
    if (!progress) return {};
    auto models = DailyQuestDraw::Today<MiniEventDailyQuestModel>(
        *progress, GetListDBMiniEventDailyQuestByDifficult(eventName, difficulty), difficulty, count);
    // Saves on every call, because the draw may have just chosen today's quests and a restart must
    // not choose others.
    SaveProgress();
    return models;
}

void InitListMiniEventDailyQuestModel(DBGameData& gameData, const std::string& eventName, std::string_view difficulty,
                                      int count) {
    // Looks the progress up in the game data it is given, so the draw lands in the object that the
    // caller is about to save. The drawn models are dropped; what counts is the draw kept in the
    // progress. RecordLoginMiniEvent calls this for "easy" and "hard" and then saves once.
    if (const Shared<MiniEventData> progress = gameData.data->mini_event_data.GetOr(eventName)) {
        DailyQuestDraw::Today<MiniEventDailyQuestModel>(
            *progress, GetListDBMiniEventDailyQuestByDifficult(eventName, difficulty), difficulty, count);
    }
}

std::optional<MiniEventDailyQuestModel> GetInactiveMiniEventDailyQuestModel(const std::string& eventName,
                                                                            std::string_view difficulty) {
    const Shared<MiniEventData> progress = GetMiniEventData(eventName);
    if (!progress) return std::nullopt;
    // Picks from the same rows as the day's draw, so a swap keeps the difficulty. Nothing is saved
    // here.
    return DailyQuestDraw::Spare<MiniEventDailyQuestModel>(
        *progress, GetListDBMiniEventDailyQuestByDifficult(eventName, difficulty), difficulty);
}

}  // namespace DBHelper
