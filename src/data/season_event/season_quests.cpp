/*
 * Looks up the season event's quests and weighs them against the player's saved progress.
 * Cumulative quests compare two totals kept for each type, the points gathered and the points
 * claimed. For daily quests, the running event's rows of one difficulty go to DailyQuestDraw,
 * which gives back models of today's quests or a spare one. Making a model from a row can write to
 * the progress, so a function that looks like a plain read may change what the next save stores.
 */
#include "data/season_event/season_quests.h"

#include "data/save/progress.h"
#include "data/save/season_progress.h"
#include "data/season_event/season_event.h"
#include "data/store/rows_by_field.h"
#include "data/timed_events/daily_quest_draw.h"

SeasonEventDailyQuestModel::SeasonEventDailyQuestModel(std::string_view eventCode, std::string_view questId) {
    // The lookup answers only for the running event, so a quest of another event also leaves the
    // model empty.
    if (const auto row = DBHelper::GetDBSeasonEventDailyQuestByNamecode(eventCode, questId)) {
        *this = SeasonEventDailyQuestModel(*row);
    }
}

SeasonEventDailyQuestModel::SeasonEventDailyQuestModel(const DBSeasonEventDailyQuest& row)
    : SeasonEventDailyQuestModel(row, *DBHelper::GetSeasonEventData()) {}

SeasonEventDailyQuestModel::SeasonEventDailyQuestModel(const DBSeasonEventDailyQuest& row, EventProgress& progress) {
    Load(row, progress);
    // Comes after Load, which fills in the type, code and point used here. Writing the point to
    // the progress is what completes a login quest without any play.
    if (quest_type == EventDailyQuestType::Login) progress.SetDailyQuest(namecode, point);
}

// Takes the point and claim state from the caller instead of the saved progress, and does not pass
// through the constructor that completes login quests. The point and claim state are set even when
// the quest is not found.
void SeasonEventDailyQuestModel::SetData(std::string_view eventCode, std::string_view questId, int newPoint,
                                         bool isClaimed) {
    if (const auto row = DBHelper::GetDBSeasonEventDailyQuestByNamecode(eventCode, questId)) Describe(*row);
    UpdateData(newPoint, isClaimed);
}

namespace DBHelper {

Rows<DBSeasonEventQuest> GetListQuest() {
    return GetList<DBSeasonEventQuest>();
}

Shared<DBSeasonEventQuest> GetDBSeasonEventQuestByType(std::string_view eventCode, SeasonEventQuestType type) {
    // The table names the type in text, so the enum's names must match its `variable` column.
    const std::string variable = EnumName(type);
    return GetFirstWhere<DBSeasonEventQuest>(
        [&](const auto& row) { return row.variable == variable && row.event_code == eventCode; });
}

bool IsClaimSeasonEventQuest(SeasonEventQuestType type, int point) {
    // Claims are kept as one total for each type, not as a flag for each quest: with 10 points
    // claimed, quests at 5 and 10 count as claimed and one at 15 does not.
    return GetSeasonEventData()->GetQuestClaimPoint(type) >= point;
}

bool HasUnclaimedSeasonEventQuest() {
    const Shared<SeasonEventData> progress = GetSeasonEventData();
    return std::ranges::any_of(GetListQuest(), [&](const auto& row) {
        const auto type = ParseEnum<SeasonEventQuestType>(row->variable).value_or(SeasonEventQuestType::Login);
        // Only points gathered since the last claim count: 12 gathered and 10 claimed leave 2, too
        // few for a row with a value of 5.
        return progress->GetQuestPoint(type) - progress->GetQuestClaimPoint(type) >= row->value;
    });
}

Rows<DBSeasonEventDailyQuest> GetListDBSeasonEventDailyQuest(std::string_view eventCode) {
    // Other events' rows can be read here by naming their code, unlike in the two lookups below.
    const std::string code = eventCode.empty() ? GetRunningSeasonEventCode() : std::string(eventCode);
    return GetListBy(&DBSeasonEventDailyQuest::event_code, code);
}

Rows<DBSeasonEventDailyQuest> GetListDBSeasonEventDailyQuestByDifficult(std::string_view eventCode,
                                                                        std::string_view difficulty) {
    // An empty code is compared as it stands and is not replaced by the running event's.
    if (eventCode != GetRunningSeasonEventCode()) return {};
    return GetListWhere<DBSeasonEventDailyQuest>(
        [&](const auto& row) { return row.event_code == eventCode && row.difficult == difficulty; });
}

Shared<DBSeasonEventDailyQuest> GetDBSeasonEventDailyQuestByNamecode(std::string_view eventCode,
                                                                     std::string_view questId) {
    if (eventCode != GetRunningSeasonEventCode()) return nullptr;
    return GetFirstWhere<DBSeasonEventDailyQuest>(
        [&](const auto& row) { return row.event_code == eventCode && row.questId == questId; });
}

SeasonEventDailyQuestModel GetSeasonEventDailyQuestModelByNamecode(std::string_view eventCode,
                                                                   std::string_view questId) {
    SeasonEventDailyQuestModel model(eventCode, questId);
    if (model.quest_type == EventDailyQuestType::Login) model.point = 1;
    return model;
}

std::vector<SeasonEventDailyQuestModel> GetListSeasonEventDailyQuestModel(std::string_view eventCode,
                                                                          std::string_view difficulty, int count) {
    auto models = DailyQuestDraw::Today<SeasonEventDailyQuestModel>(
        *GetSeasonEventData(), GetListDBSeasonEventDailyQuestByDifficult(eventCode, difficulty), difficulty, count);
    // Saves on each call, since the draw may have chosen today's quests and the models may have
    // completed a login quest.
    SaveProgress();
    return models;
}

void InitListSeasonEventDailyQuestModel(DBGameData& gameData, std::string_view eventCode, std::string_view difficulty,
                                        int count) {
    // Works on the save that was passed in, not on the one GetSeasonEventData gives. The models
    // are dropped, as only the changes to the progress matter here.
    DailyQuestDraw::Today<SeasonEventDailyQuestModel>(*gameData.data->season_event_data,
                                                      GetListDBSeasonEventDailyQuestByDifficult(eventCode, difficulty),
                                                      difficulty, count);
}

std::optional<SeasonEventDailyQuestModel> GetInactiveSeasonEventDailyQuestModel(std::string_view eventCode,
                                                                                std::string_view difficulty) {
    return DailyQuestDraw::Spare<SeasonEventDailyQuestModel>(
        *GetSeasonEventData(), GetListDBSeasonEventDailyQuestByDifficult(eventCode, difficulty), difficulty);
}

bool HasUnclaimedSeasonEventDailyQuest() {
    const Shared<SeasonEventData> progress = GetSeasonEventData();
    const std::string eventCode = GetRunningSeasonEventCode();
    bool allDone = true;
    for (const auto* shown : {&progress->list_showed_easy_quest, &progress->list_showed_hard_quest}) {
        for (const std::string& questId : *shown) {
            const Shared<DBSeasonEventDailyQuest> row = GetDBSeasonEventDailyQuestByNamecode(eventCode, questId);
            const int* point = progress->daily_quest_progress_n.Find(questId);
            // A quest without a row in the running event, or without recorded progress, counts as
            // not done. With a value of 3, a point of 3 or more is done.
            const bool done = row && point && *point >= row->value;
            if (done && !progress->IsDailyQuestClaimed(questId)) return true;
            // One unfinished quest in either list rules out the reward for finishing them all, but
            // the loop goes on, as a later quest may still be done and unclaimed.
            allDone = allDone && done;
        }
    }
    return allDone && !progress->is_claimed_special_achievement;
}

}  // namespace DBHelper
