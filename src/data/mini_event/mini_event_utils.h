#pragma once

#include <string>

#include "data/mini_event/mini_event_types.h"
#include "data/timed_events/event_daily_quest_type.h"

struct DBMiniEventDailyQuest;

// The rules that all mini events share. Each player has a window of their own for each event, on the game's clock.
namespace MiniEventUtils {

// The key of the event's rows and saved progress, such as "mini_event_monopoly".
std::string GetMiniEventNameCode(MiniEventType type);
// Opens a window now, for the configured duration, with fresh progress and a fresh game record, and saves. Nothing
// opens without a configuration or with a duration of 0.
void SetActiveEvent(MiniEventType type);
// Gives the event's game a fresh record.
void ActiveEvent(MiniEventType type);
// Whether the player's window of this event is open now; both ends belong to it.
bool CheckMiniEventAvailable(MiniEventType type);
// Never opened, or ended at least the reopening days ago (never, with fewer than 1 day).
bool CheckCanReopenMiniEvent(MiniEventType type);
int GetMiniEventReopenTime();
int GetMiniEventDailyAdPlay();
// "Time remain: 2d 3h"; only the label for an event never opened.
std::string GetTimeRemainInString(MiniEventType type);
// While the event runs: records the day's login, draws its quests and saves.
void RecordLoginMiniEvent(MiniEventType type, int day);
// Scores today's shown quests of this type in every running mini event, then saves.
void RecordAddDailyQuestScore(MiniEventDailyQuestType type, int points);
void LogTrackDailyAddScore(const DBMiniEventDailyQuest& quest, int points);
// A shown quest is done and unclaimed (a login quest always is), or all are claimed and the special reward waits.
bool CanClaimAnyQuest(MiniEventType type);
bool CanClainAnyRewardChest(MiniEventType type);
bool IsBoughtX2MiniEventOffer(MiniEventType type);

}  // namespace MiniEventUtils
