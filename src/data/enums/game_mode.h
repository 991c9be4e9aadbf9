#pragma once

#include "engine/reflect/enum.h"

// The kinds of run.
GV_ENUM(GameMode, StoryMode, PvP, DailyChallenge, BossRaid, Quarrow, Challenge, GoldRush, TrialMode, Endless, Event,
        EventStory, EndlessEvent);

// Whether the hero fights alone or has something to protect.
GV_ENUM(PlayType, Standard, Defense);

// Indexes an event's per-difficulty lists.
GV_ENUM(EventDifficult, Easy, Normal, Hard);
