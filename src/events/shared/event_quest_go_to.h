#pragma once

#include "data/enums/game_feature.h"
#include "data/timed_events/event_daily_quest_type.h"

// Where a daily quest of the season event or of a mini event sends the player to do what it counts. A quest whose deed
// no screen offers has no way there, and its row shows an inactive claim instead.
namespace EventQuestGoTo {

// None when there is no way there.
GameFeature FeatureOf(EventDailyQuestType type);
bool HasWayThere(EventDailyQuestType type);

}  // namespace EventQuestGoTo
