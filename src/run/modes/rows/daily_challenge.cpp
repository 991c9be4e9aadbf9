#include "data/modes/mode_row.h"
#include "rewards/free/watch_ad_reward_utils.h"
#include "run/modes/story/scene_story_mode.h"
#include "run/popups/challenge_rules/popup_daily_challenge_rule.h"

// The day's challenge: its advantage and disadvantage, and its rule popup before the first round.
const ModeRows::Entry kDailyChallengeRow{{
    .mode = GameMode::DailyChallenge,
    .homeTab = "daily_challenge",
    .titleTerm = "DailyChallenge",
    .titleFallback = "Daily Challenge",
    .titleCategory = LanguageCategory::GameFeatures,
    .dailyModifiers = true,
    .adBonus = WatchAdRewardUtils::WATCH_AD_REWARD_CHALLENGE,
    .rulePopup = [](Action<> begin) { PopupDailyChallengeRule::getInstance().ShowPopup(std::move(begin)); },
    .open = &SceneStoryMode::Open,
}};
