#pragma once

#include <string>

#include "engine/time/date_time.h"

// The day of the daily features, which turns at local midnight on the game's clock.
namespace GameDay {

DateTime Today();
double SecondsLeft();

// A date that the save keeps as a text under `key`, the one stored day of every feature that starts afresh on a new
// date. One that was never stored reads as that many days ago (two unless given), so it is never today.
DateTime Stored(const std::string& key, int daysAgoWhenUnset = 2);
// Saves the game.
void StoreToday(const std::string& key);
// On the first look of a date other than the stored one, stores today (and saves) and answers true.
bool CheckNewDay(const std::string& key);

}  // namespace GameDay
