#include "data/modes/mode_row.h"
#include "run/modes/story/scene_story_mode.h"

// Quarrow's worlds play as the story's, with their own number of revives.
const ModeRows::Entry kQuarrowRow{
    {.mode = GameMode::Quarrow, .reviveCap = &GameConfigValues::CF_SAVE_ME_QUARROW_MAX, .open = &SceneStoryMode::Open}};
