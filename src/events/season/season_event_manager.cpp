/*
 * Places the present moment before, inside or after the configured event, and reads the daily
 * battle allowance from the configuration.
 */
#include "events/season/season_event_manager.h"

#include "app/time/my_time_manager.h"
#include "data/config/config_values.h"
#include "data/save/season_progress.h"
#include "data/season_event/season_event_config_model.h"
#include "events/season/season_event_utils.h"

SeasonEventManager::SeasonEventStats SeasonEventManager::CheckSeasonEvent() {
    DBHelper::GetSeasonEventData();  // Drops the progress of an earlier season.
    const Shared<SeasonEventConfigModel> event = SeasonEventUtils::GetSeasonEventConfigModel();
    if (!event) return SeasonEventStats::ComingSoon;
    const auto [synced, now] = MyTimeManager::GetTimeNow();
    // A clock not yet synced counts as not started, so a wrong device time cannot open the event.
    if (!synced || now < event->_StartDate) return SeasonEventStats::ComingSoon;
    // The end moment itself still belongs to the event.
    return now <= event->_EndDate ? SeasonEventStats::Available : SeasonEventStats::End;
}

int SeasonEventManager::GetMaxDailyBattleChance() {
    return DBHelper::GetConfigInt("season_event_daily_battle", 5);
}
