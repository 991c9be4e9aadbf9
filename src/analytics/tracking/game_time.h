#pragma once

#include <string>

#include "engine/time/date_time.h"

// How long the app has been running and how old the account is, by the device's clock.
namespace GameTime {

// When this launch began; the splash scene sets it again.
DateTime& start_game_time();
DateTime GetInitTime();

// The account's age in whole intervals; with an interval below 1, in seconds.
int64_t GetTimeFrameNowMin(int minutes);
int64_t GetTimeFrameNowSec(int seconds);
std::string GetTimeFrameNowString(int minutes);

}  // namespace GameTime
