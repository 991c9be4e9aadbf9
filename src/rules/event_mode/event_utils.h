#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/enums/game_mode.h"
#include "engine/core/shared.h"
#include "engine/time/date_time.h"

struct DBAchievement;
struct DBEvent;
struct OfferData;

// The rules of the repeating world events: when each is open, in what order the event scene lists them, and the
// player's counters of each, kept among the save's user properties: the chosen difficulty, today's attempts, the
// recharges bought and the shard runs. Events run on the device's own clock, not the corrected one.
namespace EventUtils {

inline constexpr std::string_view EVENT_DIFFICULT = "event_diff";
inline constexpr std::string_view EVENT_PREFIX = "event_";
inline constexpr std::string_view EVENT_DAILY_TIME = "event_daily_time";

// The window that is open now, or else the next one. An event whose first window lies ahead is closed until then.
struct Availability {
    bool open = false;
    DateTime start;
    DateTime end;  // the window's last second
};

Availability GetEventAvailable(const DBEvent& event);
// Open events first, then by the start of the window that GetEventAvailable gives, earlier first.
int CompareEvent(const DBEvent& a, const DBEvent& b);
// True when the event is gone from the table or closed now.
bool IsExpiredEvent(const DBEvent& event);
// "Easy", "Normal" or "Hard" in the player's language.
std::string GetDifficultString(EventDifficult difficulty);

void SetEventDiff(std::string_view nameCode, EventDifficult difficulty);
EventDifficult GetEventDiff(std::string_view nameCode);
int GetAttemp(const DBEvent& event);
// 0 removes the counter.
void SetAttemp(const DBEvent& event, int value);
int GetRecharge(const DBEvent& event);
// 0 removes the counter.
void SetRecharge(const DBEvent& event, int value);
int GetShardRun(const DBEvent& event);
void SetShardRun(const DBEvent& event, int value);

// What a run at the difficulty may bring: the rewards of that difficulty and of every easier one.
Shared<OfferData> GetEventPossibleReward(const DBEvent& event, EventDifficult difficulty);
// The event world's room achievements at the difficulty, in table order.
std::vector<Shared<DBAchievement>> GetEventAchievements(const DBEvent& event, EventDifficult difficulty);
// Those reached by the stored best results and not yet claimed, easiest difficulty first.
std::vector<Shared<DBAchievement>> CheckEventAchievementSuccess(const DBEvent& event);
// Forgets the world's best results and the claimed marks of its achievements.
void ClearAchivement(const DBEvent& event);
// Counters back to 0; a closed event also forgets its achievements.
void ResetEvent(const DBEvent& event);
// On the first call of a local day every event's attempts, recharges and shard runs go back to 0 and the day is
// stored; then the save is written.
void CheckResetEvent();

}  // namespace EventUtils
