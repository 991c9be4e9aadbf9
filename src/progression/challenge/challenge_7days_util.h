#pragma once

#include <string>

#include "data/challenge/challenge_7days_rows.h"

// Counts what the player does towards the seven-day challenge, starts it and reports its end. Points count whether or
// not the challenge runs; without a challenge record nothing is counted.
namespace Challenge7DaysUtil {

// Adds the points, saves, and logs the score, also for 0.
void RecordAddChallengeQuest(ChallengeQuestType type, int amount);
// Sets the points, logs a change, and saves.
void RecordChallengeQuest(ChallengeQuestType type, int value);
void ReGetReachLevel();
void RecordTalentUpgrade();
// Marks a challenge day (1 to 7) and counts the days marked.
void RecordLoginChallenge(int day);
// The best world, less one while it is not complete.
void CheckRecordCompleteWorld();
// Never lowers the points and ignores worlds past 40. Does not save.
void RecordCompleteWorld(int world);
void ActiveChallenge();
// A milestone or a quest of a day reached waits to be claimed.
bool ShowChallengeNoti();
// Logs the end of the challenge once.
void CheckChallengeEnd();
void LogTrackAddScore(ChallengeQuestType type, int amount);

// Once the challenge is over, also one that never started: logs its end and answers true.
bool CheckEnded();
// While the challenge runs: counts the day's login, the worlds completed and the level reached; a new day's login
// counts again.
void RecordDay();

struct HomeStatus {
    bool showButton = false;
    bool badge = false;
};
// The home screen's check of its challenge button.
HomeStatus CheckHomeStatus();

}  // namespace Challenge7DaysUtil
