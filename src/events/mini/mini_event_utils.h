#pragma once

#include "data/timed_events/event_daily_quest_type.h"

// The rules that all mini events share.
namespace MiniEventUtils {

// TODO(events): score today's quests of this type in every running mini event.
inline void RecordAddDailyQuestScore(MiniEventDailyQuestType /*type*/, int /*points*/) {}

}  // namespace MiniEventUtils
