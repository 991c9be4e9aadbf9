#include "data/modes/mode_row.h"
#include "run/modes/story/scene_story_mode.h"

// A duel: no mission to log a death against.
const ModeRows::Entry kPvPRow{{.mode = GameMode::PvP, .logsDeaths = false, .open = &SceneStoryMode::Open}};
