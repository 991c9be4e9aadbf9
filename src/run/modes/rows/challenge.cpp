#include "data/modes/mode_row.h"

// A challenge chapter: a story world with the chapter's modifiers, played without gold and paid by its chapter.
const ModeRows::Entry kChallengeRow{{
    .mode = GameMode::Challenge,
    .homeTab = "trials",
    .worldTuned = true,
    .challengeModifiers = true,
    .collectsGold = false,
    .paysLevelReward = false,
    .rulePopup = true,
    .reviveCap = &GameConfigValues::CF_SAVE_ME_CHALLENGE_MAX,
}};
