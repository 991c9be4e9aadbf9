#pragma once

#include "engine/time/date_time.h"

// The day's count of heroes hired for a story run. The day starts at the first look on a new calendar date; between
// two starts at most "hire_hero_daily_play" hires are made.
namespace HireHeroUtils {

// The save's text that holds the moment of the last start of a day.
inline constexpr char hire_hero_time[] = "hire_hero_time";

// Starts a new day when today's date differs from the last start's: the hires used go back to 0 and the game is saved.
// True when it did.
bool CheckHireHeroTime();
// Five days ago when no day was ever started.
DateTime GetHireHeroTime();
void SetHireHeroTime();
int GetDailyHireHeroTime();

}  // namespace HireHeroUtils
