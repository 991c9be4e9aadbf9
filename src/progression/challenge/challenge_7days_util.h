#pragma once

#include "data/challenge/challenge_7days_rows.h"

// Counts what the player does towards the seven-day challenge.
namespace Challenge7DaysUtil {

// TODO(progression): add the points, save, and log the score.
inline void RecordAddChallengeQuest(ChallengeQuestType /*type*/, int /*amount*/) {}
// TODO(progression): set the quest's points to the value, log the difference, and save.
inline void RecordChallengeQuest(ChallengeQuestType /*type*/, int /*value*/) {}

}  // namespace Challenge7DaysUtil
