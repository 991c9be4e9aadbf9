#include "data/modes/mode_row.h"

// An event's endless map: its own music, waves kept, respawns where it puts them, and a slower loss.
const ModeRows::Entry kEndlessEventRow{{.mode = GameMode::EndlessEvent, .endlessEvent = true, .failDelay = 3}};
