#pragma once

#include "data/enums/game_feature.h"
#include "data/timed_events/event_daily_quest_type.h"

// Where an event's daily quest sends the player to do it: one table for the season and the mini events.
namespace QuestGoTo {

// None for a quest that no screen serves (a login, a gold quest).
GameFeature FeatureOf(EventDailyQuestType type);
// The quests whose row offers a go-to button while they are open.
bool HasGoTo(EventDailyQuestType type);

}  // namespace QuestGoTo
