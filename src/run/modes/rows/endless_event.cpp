#include "data/modes/mode_row.h"
#include "run/modes/story/scene_story_mode.h"

// An event's endless map: its own music, waves kept, respawns where it puts them, and a slower loss.
const ModeRows::Entry kEndlessEventRow{
    {.mode = GameMode::EndlessEvent, .endlessEvent = true, .failDelay = 3, .open = &SceneStoryMode::Open}};
