#include "data/modes/mode_row.h"
#include "run/modes/story/scene_story_mode.h"

// A season event's map, standard or defended.
const ModeRows::Entry kEventRow{{
    .mode = GameMode::Event,
    .homeTab = "event",
    .titleTerm = "Event",
    .titleFallback = "Event",
    .titleCategory = LanguageCategory::GameFeatures,
    .seasonEvent = true,
    .open = &SceneStoryMode::Open,
}};
