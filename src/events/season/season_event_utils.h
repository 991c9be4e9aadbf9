#pragma once

#include "data/timed_events/event_daily_quest_type.h"

// The rules of the season event.
namespace SeasonEventUtils {

// TODO(events): score today's quests of this type while the event runs.
inline void RecordAddDailyQuestScore(SeasonEventDailyQuestType /*type*/, int /*amount*/) {}

// TODO(events): pick the running event again from the tables.
inline void ReloadSeasonEventData() {}

}  // namespace SeasonEventUtils
