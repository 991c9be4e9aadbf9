#pragma once

#include <string>

#include "engine/time/date_time.h"

struct DBUserProperty;

// What tells the daily quests, the weekly quests and the lifetime achievements apart. Their counting is one
// mechanism over this table.
struct QuestFamily {
    const char* addScoreEvent;  // logged with every named addition
    int (DBUserProperty::*points)(const std::string&) const;
    void (DBUserProperty::*setPoints)(const std::string&, int);
    int (*goalPoint)(const std::string& variable);  // for the event
    const char* activeDayKey;                       // where the family's first day is kept
    int daysBackWhenUnset;                          // so that the first check of a new player starts afresh
};

namespace QuestFamilies {
extern const QuestFamily Daily;
extern const QuestFamily Weekly;
extern const QuestFamily Achievement;
}  // namespace QuestFamilies

// Counters never stop at their goals. Every change saves and refreshes the home screen's quest notice.
namespace QuestCounter {

int Get(const QuestFamily& family, const std::string& variable);
// Returns the new count; logs the family's event when asked to.
int Add(const QuestFamily& family, const std::string& variable, int addPoint, bool log);
void Set(const QuestFamily& family, const std::string& variable, int point);
// Only moves the count up.
void Raise(const QuestFamily& family, const std::string& variable, int point);
void LogAddScore(const QuestFamily& family, const std::string& variable, int addPoint);

// The stored first day, or long enough ago that a new player's first check rolls.
DateTime GetActiveDay(const QuestFamily& family);
// Stores today's date as the first day, and saves.
void SetActiveDay(const QuestFamily& family);

void RefreshHomeNotice();

}  // namespace QuestCounter
