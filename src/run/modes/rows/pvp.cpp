#include "data/modes/mode_row.h"

// A duel: no mission to log a death against.
const ModeRows::Entry kPvPRow{{.mode = GameMode::PvP, .logsDeaths = false}};
