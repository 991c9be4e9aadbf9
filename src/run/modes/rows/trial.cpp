#include "data/modes/mode_row.h"
#include "run/modes/story/scene_story_mode.h"

// A trial of an offered hero: paid nothing, never resumed.
const ModeRows::Entry kTrialRow{{
    .mode = GameMode::TrialMode,
    .paysLevelReward = false,
    .resumable = false,
    .trial = true,
    .open = &SceneStoryMode::Open,
}};
