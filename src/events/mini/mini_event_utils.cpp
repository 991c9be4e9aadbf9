/*
 * Answers whether a mini event's window is open and prepares its quests when a day's login is
 * recorded. The name code ties these together, as it is the key for the window and the progress
 * and goes into the quest draw.
 */
#include "events/mini/mini_event_utils.h"

#include "app/time/my_time_manager.h"
#include "data/config/config_values.h"
#include "data/mini_event/mini_event_quests.h"
#include "data/mini_event/mini_events.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "foundation/util/string_utils.h"

namespace MiniEventUtils {

std::string GetMiniEventNameCode(MiniEventType type) {
    return "mini_event_" + StringUtils::ToLower(EnumName(type));
}

// Missing game data or a missing window counts as closed. Both ends are inclusive: a window that
// starts at 10:00 and lasts two hours is still open at exactly 12:00.
bool CheckMiniEventAvailable(MiniEventType type) {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    const MiniEventWindow* window =
        gameData ? gameData->data->mini_event_time.Find(GetMiniEventNameCode(type)) : nullptr;
    if (!window) return false;
    const DateTime now = MyTimeManager::Now();
    return window->Start() <= now && now <= window->Start() + window->Duration();
}

int GetMiniEventDailyAdPlay() {
    return DBHelper::GetConfigInt("mini_event_ad_play", 3);
}

void RecordLoginMiniEvent(MiniEventType type, int day) {
    const std::string eventName = GetMiniEventNameCode(type);
    const Shared<MiniEventData> progress = DBHelper::GetMiniEventData(eventName);
    // Nothing is drawn or saved without progress or outside the window.
    if (!progress || !CheckMiniEventAvailable(type)) return;
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    progress->SetLogin(day, true);
    for (const std::string difficulty : {"easy", "hard"}) {
        // Same key and fallback as MiniEventClaims::ShownQuestCount; keep them alike, or the
        // number drawn and the number shown drift apart.
        const int count = DBHelper::GetConfigInt("mini_event_daily_quest_" + difficulty + "_count", 5);
        DBHelper::InitListMiniEventDailyQuestModel(*gameData, eventName, difficulty, count);
    }
    // One save after the loop covers the login and both draws.
    DBHelper::SaveGameData(gameData);
}

}  // namespace MiniEventUtils
