#include "data/modes/mode_row.h"
#include "run/modes/story/scene_story_mode.h"

// The gold mine: a daily event whose enemies carry gold.
const ModeRows::Entry kGoldRushRow{{
    .mode = GameMode::GoldRush,
    .homeTab = "daily_event",
    .titleTerm = "gold_rush",
    .titleFallback = "Gold Rush",
    .offersGoldDoubling = true,
    .dailyEvent = true,
    .goldRush = true,
    .open = &SceneStoryMode::Open,
}};
