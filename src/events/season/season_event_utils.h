#pragma once

#include "data/timed_events/event_daily_quest_type.h"
#include "engine/core/shared.h"

struct SeasonEventConfigModel;

// The rules of the season event.
namespace SeasonEventUtils {

// The running event, kept between calls. None when there is none.
Shared<SeasonEventConfigModel> GetSeasonEventConfigModel();
int GetDailySeasonEventSpinAdCount();
// In rubies.
int GetSeasonEventLotteryTicketPrice();
// In rubies; 0 sells no tickets.
int GetSeasonEventBattleTicketPrice();
// While the event runs: records the day's login, draws its quests and saves.
void RecordLoginSeasonEvent(int day);

// TODO(events): score today's quests of this type while the event runs.
inline void RecordAddDailyQuestScore(SeasonEventDailyQuestType /*type*/, int /*amount*/) {}

// TODO(events): pick the running event again from the tables.
inline void ReloadSeasonEventData() {}

}  // namespace SeasonEventUtils
