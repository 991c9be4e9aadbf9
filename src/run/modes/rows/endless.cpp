#include "data/modes/mode_row.h"
#include "run/modes/endless/scene_endless_mode.h"

// The endless run: a party climbing floors, its clock never rounded at a boss.
const ModeRows::Entry kEndlessRow{{
    .mode = GameMode::Endless,
    .scene = "EndlessMode",
    .homeTab = "daily_event",
    .titleTerm = "EndlessMode",
    .titleFallback = "Endless",
    .titleCategory = LanguageCategory::GameFeatures,
    .party = true,
    .floors = true,
    .roundsTimerAtBoss = false,
    .open = &SceneEndlessMode::Open,
}};
