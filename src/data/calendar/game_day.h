#pragma once

#include <string>

#include "engine/time/date_time.h"

// The day of the daily features, which turns at local midnight on the game's clock.
namespace GameDay {

DateTime Today();
double SecondsLeft();

// A date that the save keeps as a text under `key`. One that was never stored reads as two days ago, so it is never
// today.
DateTime Stored(const std::string& key);
// Saves the game.
void StoreToday(const std::string& key);

}  // namespace GameDay
