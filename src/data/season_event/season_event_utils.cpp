/*
 * Keeps the model of the current season and records the player's scores and logins in it.
 * GetSeasonEventConfigModel holds one shared model and replaces it when the next season takes
 * over, while ReloadSeasonEventData replaces it at once. The Record functions do nothing unless
 * the season is Available by the confirmed clock. They change the progress record in place and
 * then save the game data, so a new one has to end with the same save.
 */
#include "data/season_event/season_event_utils.h"

#include "data/challenge/challenge_7days.h"
#include "data/config/config_values.h"
#include "data/save/game_data.h"
#include "data/save/season_progress.h"
#include "data/season_event/season_event.h"
#include "data/season_event/season_event_config_model.h"
#include "data/season_event/season_event_data.h"
#include "data/season_event/season_event_manager.h"
#include "data/season_event/season_quests.h"
#include "data/store/tables.h"
#include "data/timed_events/shown_quest_score.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/time/my_time_manager.h"

namespace SeasonEventUtils {
namespace {

// A type of its own for CachedState, which is asked for by type, so that this model is not mixed
// up with other cached values.
struct RunningEvent {
    Shared<SeasonEventConfigModel> model;
};

}  // namespace

Shared<SeasonEventConfigModel> GetSeasonEventConfigModel() {
    Shared<SeasonEventConfigModel>& model = DBHelper::CachedState<RunningEvent>().model;
    // Once the season held has ended, the table's next one takes over, without waiting for the next launch.
    if (!model || MyTimeManager::Now() > model->_EndDate) {
        Shared<SeasonEventConfigModel> running = DBHelper::GetSeasonEventInfo();
        // When the last season in the table has ended, the lookup returns that same season again.
        // The codes match, so the held model stays and callers keep seeing one object. A lookup
        // that finds no row doesn't clear a held model either.
        if (!model || (running && running->_EventCode != model->_EventCode)) model = std::move(running);
    }
    return model;
}

Shared<SeasonEventData> GetSeasonEventUserData() {
    return DBHelper::GetSeasonEventData();
}

void ReloadSeasonEventData() {
    // The model is assigned without comparing codes, so edits to the same season's row take effect
    // too. The call to getInstance then rebuilds the manager's lists, and its result is not
    // needed.
    DBHelper::CachedState<RunningEvent>().model = DBHelper::GetSeasonEventInfo();
    SeasonEventManager::getInstance();
}

bool IsBoughtX2SeasonEventToken() {
    return GetSeasonEventUserData()->buy_x2_token_battle > 0;
}

void RecordAddQuestScore(SeasonEventQuestType type, int amount) {
    if (!SeasonEventManager::CheckSeasonEventAvailable()) return;
    const Shared<SeasonEventData> progress = GetSeasonEventUserData();
    // The log gets both the step and the new total: 7 points and an amount of 3 store 10, logged
    // as score 3 and current_score 10.
    const int point = progress->GetQuestPoint(type) + amount;
    progress->UpdateQuestPoint(type, point);
    DBHelper::SaveGameData(DBHelper::GetGameData());
    TKGameLog::LogEvent("season_event_add_score", {{"season", GetSeasonEventConfigModel()->_EventName},
                                                   {"quest_type", EnumName(type)},
                                                   {"current_day", std::to_string(DBHelper::GetCurrentDayChallenge())},
                                                   {"score", std::to_string(amount)},
                                                   {"current_score", std::to_string(point)}});
}

void RecordAddDailyQuestScore(SeasonEventDailyQuestType type, int amount) {
    if (!SeasonEventManager::CheckSeasonEventAvailable()) return;
    // The model can be read without a null test because Available is returned only when an event
    // exists.
    const std::string season = GetSeasonEventConfigModel()->_EventName;
    // The callback only logs; ScoreShownQuests gets the progress record itself to work on, and one
    // save follows for all the quests it touched.
    ScoreShownQuests(*GetSeasonEventUserData(), DBHelper::GetListDBSeasonEventDailyQuest(), EnumName(type), amount,
                     [&](const DBSeasonEventDailyQuest& quest, int point) {
                         TKGameLog::LogEvent("season_event_daily_add_score",
                                             {{"season", season},
                                              {"quest_type", quest.variable},
                                              {"score", std::to_string(amount)},
                                              {"current_score", std::to_string(point)}});
                     });
    DBHelper::SaveGameData(DBHelper::GetGameData());
}

int GetDailySeasonEventSpinAdCount() {
    return DBHelper::GetConfigInt("season_event_spin_ad_count", 3);
}

int GetSeasonEventLotteryTicketPrice() {
    return DBHelper::GetConfigInt("season_event_lottery_ticket_price", 1000);
}

// The default of 0 makes battles free, which also lifts the daily limit in GetBattleChanceRemain.
int GetSeasonEventBattleTicketPrice() {
    return DBHelper::GetConfigInt("season_event_battle_price", 0);
}

void RecordLoginSeasonEvent(int day) {
    if (!SeasonEventManager::CheckSeasonEventAvailable()) return;
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    // The login goes first, since it renews the day, and the new day's quests are then drawn into
    // the renewed record. A single save at the end covers both.
    DBHelper::GetSeasonEventData()->SetLogin(day, true);
    // The std::string type lets the config key be joined with +, giving
    // season_event_daily_quest_easy_count for "easy". The "special" quest is not drawn here.
    for (const std::string difficulty : {"easy", "hard"}) {
        const int count = DBHelper::GetConfigInt("season_event_daily_quest_" + difficulty + "_count", 5);
        DBHelper::InitListSeasonEventDailyQuestModel(*gameData, DBHelper::GetRunningSeasonEventCode(), difficulty,
                                                     count);
    }
    DBHelper::SaveGameData(gameData);
}

}  // namespace SeasonEventUtils
