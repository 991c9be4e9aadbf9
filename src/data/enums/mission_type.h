#pragma once

#include "engine/reflect/enum.h"

// The family of maps that a mission's template belongs to.
GV_ENUM(MissionType, StoryMode, GoldRush, DailyChallenge, Endless);

// How a boss raid or a gold rush was paid for.
GV_ENUM(DailyEventRunType, Free, Ruby, Ad);
