#pragma once

#include "data/season_event/season_event_types.h"
#include "data/timed_events/event_daily_quest_type.h"
#include "engine/core/shared.h"

struct SeasonEventConfigModel;
struct SeasonEventData;

// The rules of the season event.
namespace SeasonEventUtils {

// The running event, kept between calls. None when there is none.
Shared<SeasonEventConfigModel> GetSeasonEventConfigModel();
// The progress in the running event, started afresh when the event has changed.
Shared<SeasonEventData> GetSeasonEventUserData();
// After a configuration sync: picks the running event again from the tables.
void ReloadSeasonEventData();
bool IsBoughtX2SeasonEventToken();
int GetDailySeasonEventSpinAdCount();
// In rubies.
int GetSeasonEventLotteryTicketPrice();
// In rubies; 0 sells no tickets.
int GetSeasonEventBattleTicketPrice();
// While the event runs: records the day's login, draws its quests and saves.
void RecordLoginSeasonEvent(int day);
// While the event runs: adds to the event's quest of this type, saves and logs.
void RecordAddQuestScore(SeasonEventQuestType type, int amount);
// While the event runs: scores today's shown quests of this type, then saves.
void RecordAddDailyQuestScore(SeasonEventDailyQuestType type, int amount);

}  // namespace SeasonEventUtils
