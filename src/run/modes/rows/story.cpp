#include "data/modes/mode_row.h"
#include "run/modes/story/scene_story_mode.h"

// A story world: tuned by its world, paid by its world, the world remembered, and its first round's offers.
const ModeRows::Entry kStoryRow{{
    .mode = GameMode::StoryMode,
    .worldTuned = true,
    .storyWorlds = true,
    .roundOffers = true,
    .offersGoldDoubling = true,
    .reviveCap = &GameConfigValues::CF_SAVE_ME_STORYMODE_MAX,
    .open = &SceneStoryMode::Open,
}};
