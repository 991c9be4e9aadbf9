/*
 * Gives access to the running event's configuration and prices, and prepares the day's quests at
 * login. The event model is cached after the first successful lookup.
 */
#include "events/season/season_event_utils.h"

#include "data/config/config_values.h"
#include "data/save/game_data.h"
#include "data/save/season_progress.h"
#include "data/season_event/season_event.h"
#include "data/season_event/season_quests.h"
#include "data/store/tables.h"
#include "events/season/season_event_manager.h"

namespace SeasonEventUtils {
namespace {

// TODO(events): ReloadSeasonEventData, which drops this after a configuration sync.
struct RunningEvent {
    Shared<SeasonEventConfigModel> model;
};

}  // namespace

Shared<SeasonEventConfigModel> GetSeasonEventConfigModel() {
    Shared<SeasonEventConfigModel>& model = DBHelper::CachedState<RunningEvent>().model;
    // Only a found event is kept; while there is none, each call looks again. Once set, the model
    // stays the same until the cached state is dropped.
    if (!model) model = DBHelper::GetSeasonEventInfo();
    return model;
}

int GetDailySeasonEventSpinAdCount() {
    return DBHelper::GetConfigInt("season_event_spin_ad_count", 3);
}

int GetSeasonEventLotteryTicketPrice() {
    return DBHelper::GetConfigInt("season_event_lottery_ticket_price", 1000);
}

int GetSeasonEventBattleTicketPrice() {
    return DBHelper::GetConfigInt("season_event_battle_price", 0);
}

void RecordLoginSeasonEvent(int day) {
    if (!SeasonEventManager::CheckSeasonEventAvailable()) return;
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    DBHelper::GetSeasonEventData()->SetLogin(day, true);
    // The loop variable is a std::string rather than a literal's pointer, so that the key can be
    // joined with +.
    for (const std::string difficulty : {"easy", "hard"}) {
        const int count = DBHelper::GetConfigInt("season_event_daily_quest_" + difficulty + "_count", 5);
        DBHelper::InitListSeasonEventDailyQuestModel(*gameData, DBHelper::GetRunningSeasonEventCode(), difficulty,
                                                     count);
    }
    // Saved once after the login mark and both draws, so they reach the save together.
    DBHelper::SaveGameData(gameData);
}

}  // namespace SeasonEventUtils
