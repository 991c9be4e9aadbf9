#include "data/modes/mode_row.h"
#include "run/modes/story/scene_story_mode.h"

// An event's story map takes the story branch of every choice.
const ModeRows::Entry kEventStoryRow{{.mode = GameMode::EventStory, .open = &SceneStoryMode::Open}};
