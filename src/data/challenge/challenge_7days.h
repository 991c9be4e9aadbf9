#pragma once

#include <string>
#include <vector>

#include "data/challenge/challenge_7days_rows.h"
#include "engine/core/shared.h"
#include "engine/time/date_time.h"

// The player's progress through the seven-day challenge. Nothing here saves. Made plain, it reads no clock: a new
// player's record is New()'s.
struct Challenge7Days {
    DateTime active_time;
    int challenge_token = 0;
    bool activated = false;
    OrderedMap<int, int> challenge_point;  // by ChallengeQuestType
    OrderedMap<std::string, bool> challenge_quest_claimed;
    OrderedMap<std::string, bool> challenge_quest_reclaimed;
    OrderedMap<int, bool> challenge_progress_claimed;
    OrderedMap<int, bool> login_day;
    Shared<Challenge7DaysConfig> config;  // always saved as null

    GV_FIELDS(active_time, challenge_token, activated, challenge_point, challenge_quest_claimed,
              challenge_quest_reclaimed, challenge_progress_claimed, login_day, config);

    // Counted from now.
    static Shared<Challenge7Days> New();
    // Starts the challenge now.
    void SetActiveTime();
    int GetChallengeQuestPoint(ChallengeQuestType type) const { return challenge_point.GetOr(static_cast<int>(type)); }
    void SetChallengePoint(ChallengeQuestType type, int point) { challenge_point[static_cast<int>(type)] = point; }
    void SetChallengeQuestClaim(const std::string& uid, bool isClaimed) { challenge_quest_claimed[uid] = isClaimed; }
    void SetChallengeQuestReClaim(const std::string& uid, bool isClaimed) {
        challenge_quest_reclaimed[uid] = isClaimed;
    }
    void SetChallengeProgressClaim(int index, bool isClaimed) { challenge_progress_claimed[index] = isClaimed; }
    void SetLoginChallenge(int day, bool isLogin) { login_day[day] = isLogin; }
};

namespace DBHelper {

std::vector<Shared<DBChallengePeriod>> Get7DaysChallengeData();
std::vector<Shared<DBChallengePeriodReward>> Get7DaysChallengeRewardData();
// From the tables, or from the built-in lists while those are empty. An unknown quest type throws.
Challenge7DaysConfig GetList7DaysChallengeConfig();
Challenge7DaysRewardConfig GetList7DaysChallengeRewardConfig();

// From 1. It turns at midnight, once a whole day has passed since the activation.
int GetCurrentDayChallenge();
// Moves the activation so that it is now that day, and returns it. Does not save.
DateTime SetCurrentDayChallenge(int day);
void ResetBeginngerChallenge();
bool IsInChallenge7Days();
bool IsEndChallenge7Days();
int GetLevelUnlockBeginnerChallenge();
// Below 0 in the last hours of a challenge that did not start at midnight.
double GetChallengeTimeRemainInSeconds();

bool IsChallengeQuestClaim(const std::string& questId);
bool IsChallengeQuestReClaim(const std::string& questId);
int GetChallengeQuestPoint(ChallengeQuestType questType);
bool IsChallengeQuestComplete(const Challenge7DaysModel& quest);
bool IsChallengeRewardClaim(int index);
// True only once the tokens are past the milestone.
bool IsChalllengeRewardComplete(const Challenge7DaysRewardModel& reward);

}  // namespace DBHelper
