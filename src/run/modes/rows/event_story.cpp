#include "data/modes/mode_row.h"

// An event's story map takes the story branch of every choice.
const ModeRows::Entry kEventStoryRow{{.mode = GameMode::EventStory}};
