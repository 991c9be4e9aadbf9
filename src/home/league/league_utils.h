#pragma once

#include <string>

#include "engine/time/date_time.h"

// The endless league's time frames, numbered from the "endless" cycle's start, and the player's rank in the last frame
// that ended, remembered until the next one ends.
namespace LeagueUtils {

struct TimeFrame {
    DateTime start;
    DateTime end;
    std::string id;  // "endless_" and the frame's number
};

// The frame under way now; a frame lasts the cycle's days. Without the cycle, frame 0 from now.
TimeFrame GetEndlessTimeFrame();
// The prize text of that rank from the cycle's list; "" outside it.
std::string GetEndlessReward(int rank);
// Once a frame has ended, asks the backend for the player's rank in it and keeps rank + 1.
void LoadRankEndless();

}  // namespace LeagueUtils
