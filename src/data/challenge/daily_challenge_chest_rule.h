#pragma once

// When chest n of the daily challenge can be claimed.
enum class DailyChallengeChestRule {
    Round,     // once n rounds are cleared, or the whole challenge
    ClearMap,  // once the challenge has been cleared n times
};
