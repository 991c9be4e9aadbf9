/*
 * Ranks mission difficulties around Normal at 0, unlike EventDifficult, where Easy is 0.
 */
#pragma once

#include "engine/reflect/enum.h"

GV_ENUM(MissionDifficulty, Easy = -1, Normal, Hard);
