#pragma once

#include "engine/reflect/enum.h"

struct BaseResponse;

// The play buttons of every mode, one row each: what a start checks first (the network, the day's chances), the
// stamina it spends, the run parameters it writes, the plays it counts and the scene it opens. A start runs within the
// press and stops at its first failed check, with the reason on screen and nothing spent or written.
GV_ENUM(ModeLauncher, Story, DailyChallenge, Trial, Challenge, GoldRush, BossRaid, Endless, EventStory, EventEndless);

namespace ModeLaunchers {

// `param` is the challenge's index for Challenge and the difficulty or world for EventEndless; the others ignore it.
void Launch(ModeLauncher launcher, int param = 0);
// A refused start: short of stamina opens the top-up, anything else says what went wrong.
void ShowStartError(const BaseResponse& response);

}  // namespace ModeLaunchers
