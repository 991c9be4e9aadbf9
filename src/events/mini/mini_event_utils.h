#pragma once

#include <string>

#include "data/mini_event/mini_event_types.h"

// The rules that all mini events share.
namespace MiniEventUtils {

// The key of the event's rows and saved progress, such as "mini_event_monopoly".
std::string GetMiniEventNameCode(MiniEventType type);
// Whether the player's window of this event is open now.
bool CheckMiniEventAvailable(MiniEventType type);
int GetMiniEventDailyAdPlay();
// While the event runs: records the day's login, draws its quests and saves.
void RecordLoginMiniEvent(MiniEventType type, int day);

// TODO(events): score today's quests of this type in every running mini event.
inline void RecordAddDailyQuestScore(MiniEventDailyQuestType /*type*/, int /*points*/) {}

}  // namespace MiniEventUtils
