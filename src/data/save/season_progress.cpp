/*
 * Hands out the season progress held in the save row, as long as its event code matches the
 * configured event. Otherwise it builds a new record, which replaces the stored one only when
 * there is a player and either an event is configured or the caller forces the reset.
 */
#include "data/save/season_progress.h"

#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/season_event/season_event.h"
#include "data/season_event/season_event_data.h"
#include "foundation/util/simple_log.h"

namespace DBHelper {

Shared<SeasonEventData> GetSeasonEventData(bool forceReset) {
    const auto gameData = GetGameData();
    const auto event = GetSeasonEventInfo();
    if (gameData && event && !forceReset) {
        const Shared<SeasonEventData>& stored = gameData->data->season_event_data;
        if (stored && stored->event_code == event->_EventCode) return stored;
    }

    const auto fresh = MakeShared<SeasonEventData>();
    fresh->last_day_login = -1;
    if (event) fresh->event_code = event->_EventCode;
    // A configuration that is missing may only have failed to load, which must not cost the player their progress.
    if (gameData && (event || forceReset)) {
        SimpleLog::Log("Event: reset event user data");
        gameData->data->season_event_data = fresh;
        SaveGameData(gameData);
    }
    return fresh;
}

// Reading the tokens can itself reset and save the progress, since it takes the same path when the
// event has changed.
int GetUserEventToken() {
    return GetSeasonEventData()->season_event_token;
}

}  // namespace DBHelper
