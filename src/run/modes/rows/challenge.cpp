#include "data/modes/mode_row.h"
#include "run/modes/story/scene_story_mode.h"
#include "run/popups/challenge_rules/popup_challenge_rule.h"

// A challenge chapter: a story world with the chapter's modifiers, played without gold and paid by its chapter.
const ModeRows::Entry kChallengeRow{{
    .mode = GameMode::Challenge,
    .homeTab = "trials",
    .worldTuned = true,
    .challengeModifiers = true,
    .collectsGold = false,
    .paysLevelReward = false,
    .rulePopup = [](Action<> begin) { PopupChallengeRule::getInstance().Show(std::move(begin)); },
    .reviveCap = &GameConfigValues::CF_SAVE_ME_CHALLENGE_MAX,
    .open = &SceneStoryMode::Open,
}};
