/*
 * Runs the seven-day challenge: its quest and milestone lists, the current day, and what has been
 * claimed. The state is one record inside the player's progress, reached through Challenge(),
 * which creates it on first use. The day is not stored but worked out from active_time at each
 * call, so moving that time moves the day.
 */
#include "data/challenge/challenge_7days.h"

#include <stdexcept>

#include "data/config/config_values.h"
#include "data/save/progress.h"
#include "data/store/tables.h"
#include "engine/assets/package.h"
#include "engine/reflect/json.h"
#include "engine/time/wall_clock.h"
#include "foundation/time/my_time_manager.h"

// Takes the time from WallClock, where SetActiveTime uses MyTimeManager, and leaves activated
// false.
Shared<Challenge7Days> Challenge7Days::New() {
    const auto challenge = MakeShared<Challenge7Days>();
    challenge->active_time = WallClock::Now();
    return challenge;
}

void Challenge7Days::SetActiveTime() {
    active_time = MyTimeManager::Now();
    activated = true;
}

namespace DBHelper {

namespace {

constexpr int kChallengeDays = 7;

Challenge7Days& Challenge() {
    // A reference to the pointer inside the progress, so that a new record is stored there and not
    // just in a local copy. Even a plain query can therefore create the record.
    Shared<Challenge7Days>& challenge = Progress().challenge_7days;
    if (!challenge) challenge = Challenge7Days::New();
    return *challenge;
}

template <class Config>
Config LoadBuiltIn(const std::string& path) {
    // An absent file gives an empty config, while a present one is parsed under strict rules.
    const std::optional<std::string> text = Package::Load(path + ".json");
    return text ? FromJson<Config>(*text, JsonRules::Strict) : Config();
}

}  // namespace

Rows<DBChallengePeriod> Get7DaysChallengeData() {
    return GetList<DBChallengePeriod>();
}

Rows<DBChallengePeriodReward> Get7DaysChallengeRewardData() {
    return GetList<DBChallengePeriodReward>();
}

Challenge7DaysConfig GetList7DaysChallengeConfig() {
    Challenge7DaysConfig config;
    for (const auto& row : Get7DaysChallengeData()) {
        const auto type = ParseEnum<ChallengeQuestType>(row->quest_type);
        if (!type)
            throw std::invalid_argument(
                fmt::format("Challenge quest {} counts the unknown type \"{}\"", row->id, row->quest_type));
        // Filled by position, so the order must follow the fields of Challenge7DaysModel. The
        // row's token and ruby are not carried over.
        config.listModel.push_back({row->getId(), row->day, *type, row->quest_goal, row->rewards});
    }
    if (!config.listModel.empty()) return config;
    return LoadBuiltIn<Challenge7DaysConfig>("Config/Challenge7Days/Challenge7DaysConfig");
}

Challenge7DaysRewardConfig GetList7DaysChallengeRewardConfig() {
    Challenge7DaysRewardConfig config;
    for (const auto& row : Get7DaysChallengeRewardData())
        config.listReward.push_back({row->getId(), row->index, row->token_goal, row->show_reward, row->rewards});
    if (!config.listReward.empty()) return config;
    return LoadBuiltIn<Challenge7DaysRewardConfig>("Config/Challenge7Days/Challenge7DaysRewardConfig");
}

int GetCurrentDayChallenge() {
    // For a start on the 1st at 10:00, midnight on the 2nd is 14 hours later and still day 1;
    // midnight on the 3rd is 38 hours later, one whole day, so day 2.
    return (MyTimeManager::Now().Date() - Challenge().active_time).Days() + 1;
}

DateTime SetCurrentDayChallenge(int day) {
    // Moves the start back by day minus 1 periods of 24 hours: 1 gives now, 3 gives 48 hours ago.
    return Challenge().active_time = MyTimeManager::Now().AddDays(1.0 - day);
}

void ResetBeginngerChallenge() {
    Challenge() = {};
    SaveProgress();
    SetCurrentDayChallenge(1);
}

bool IsInChallenge7Days() {
    const int day = GetCurrentDayChallenge();
    return day >= 1 && day <= kChallengeDays;
}

bool IsEndChallenge7Days() {
    return GetCurrentDayChallenge() > kChallengeDays;
}

int GetLevelUnlockBeginnerChallenge() {
    return GetConfigInt("level_unlock_beginner_challenge", 1);
}

double GetChallengeTimeRemainInSeconds() {
    if (!IsInChallenge7Days()) return 0;
    // Counts to exactly seven times 24 hours after the start, whereas the day number changes at
    // midnight.
    return (Challenge().active_time.AddDays(kChallengeDays) - MyTimeManager::Now()).TotalSeconds();
}

bool IsChallengeQuestClaim(const std::string& questId) {
    return Challenge().challenge_quest_claimed.GetOr(questId);
}

bool IsChallengeQuestReClaim(const std::string& questId) {
    return Challenge().challenge_quest_reclaimed.GetOr(questId);
}

int GetChallengeQuestPoint(ChallengeQuestType questType) {
    return Challenge().GetChallengeQuestPoint(questType);
}

bool IsChallengeQuestComplete(const Challenge7DaysModel& quest) {
    return GetChallengeQuestPoint(quest.quest_type) >= quest.quest_goal;
}

bool IsChallengeRewardClaim(int index) {
    return Challenge().challenge_progress_claimed.GetOr(index);
}

bool IsChalllengeRewardComplete(const Challenge7DaysRewardModel& reward) {
    return Challenge().challenge_token > reward.token;
}

}  // namespace DBHelper
