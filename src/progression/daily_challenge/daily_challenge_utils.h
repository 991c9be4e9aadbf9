#pragma once

// The day's daily challenge as the home sees it.
namespace DailyChallengeUtils {

// Whether the day still has a play left: the configured plays a day less those already started.
bool CanPlayDailyChallenge();

}  // namespace DailyChallengeUtils
