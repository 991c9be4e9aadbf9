/*
 * Rolls the daily challenge over on a new date, counts the plays left and decides when a chest may
 * be opened and paid. All state sits in the player's progress and one stored date; nothing is held
 * here between calls. CheckDailyChallengeTime resets that progress, so the other answers describe
 * today only once it has run. A chest goes from RollChest, which makes the bundle, to ClaimChest,
 * which tests CanOpenChest itself before paying.
 */
#include "progression/daily_challenge/daily_challenge_utils.h"

#include <algorithm>

#include "data/calendar/game_day.h"
#include "data/challenge/daily_challenge_data.h"
#include "data/config/game_config_manager.h"
#include "data/enums/game_feature.h"
#include "data/features/feature_gate.h"
#include "data/rewards/offer_data.h"
#include "data/save/progress.h"
#include "rewards/claim/claim_tail.h"
#include "rules/loot/gacha_manager.h"

namespace DailyChallengeUtils {

namespace {

// Above zero, so that an unset date differs from today and a fresh save takes the reset on its
// first check.
constexpr int kDaysAgoWhenUnset = 5;

// Can drop below zero if the configured maximum is lowered after plays were started, so callers
// test for more than zero.
int PlaysLeft(const DBUserProperty& progress) {
    return GameConfigManager::getInstance().CF_DAILY_CHALLENGE_MAX_PLAY - progress.daily_challenge_play_time;
}

}  // namespace

bool CheckDailyChallengeTime() {
    if (!DBHelper::GetGameData()) return false;
    if (GetDailyChallengeTime().Date() == GameDay::Today()) return false;
    // Makes the next call of the same day return false; without it each call would wipe the day's
    // plays again.
    SetDailyChallengeTime();
    DBHelper::Progress().ResetDailyChallenge();
    DBHelper::SaveProgress();
    return true;
}

DateTime GetDailyChallengeTime() {
    return GameDay::Stored(daily_challenge_time, kDaysAgoWhenUnset);
}

void SetDailyChallengeTime() {
    GameDay::StoreToday(daily_challenge_time);
}

double GetDailyChallengeTimeLeft() {
    return GameDay::SecondsLeft();
}

bool CanPlayDailyChallenge() {
    const Shared<DBGameData> game = DBHelper::GetGameData();
    return game && PlaysLeft(*game->data) > 0;
}

bool IsDailyChallengeCleared() {
    const Shared<DBGameData> game = DBHelper::GetGameData();
    return game && game->data->daily_challenge_cleared > 0;
}

bool CheckNotiDailyChallenge() {
    const Shared<DBGameData> game = DBHelper::GetGameData();
    if (!game) return false;
    DBUserProperty& progress = *game->data;
    const DailyChallengeData& day = *progress.GetDailyChallengeData();
    const bool playWaits = progress.daily_challenge_cleared <= 0 && PlaysLeft(progress) > 0;
    // With 3 rounds cleared, 2 opened chests keep the badge on and 3 turn it off.
    return playWaits || static_cast<int>(day.list_chest_claimed.size()) < day.roundCleared;
}

bool IsChestClaimed(const DailyChallengeData& day, int number) {
    return std::ranges::count(day.list_chest_claimed, number) > 0;
}

bool CanOpenChest(const DBUserProperty& progress, DailyChallengeChestRule rule, int number) {
    const Shared<DailyChallengeData>& day = progress.daily_challenge_data;
    if (!day || IsChestClaimed(*day, number)) return false;
    switch (rule) {
        case DailyChallengeChestRule::Round:
            // With 2 rounds cleared, chest 2 opens and chest 3 does not; a single win opens them
            // all.
            return day->roundCleared >= number || progress.daily_challenge_cleared >= 1;
        case DailyChallengeChestRule::ClearMap:
            // Here chest 2 needs two wins, and rounds count for nothing.
            return progress.daily_challenge_cleared >= number;
    }
    return false;
}

Shared<OfferData> RollChest(int number) {
    const Shared<OfferData> bundle = MakeShared<OfferData>();
    // Chest 3 rolls "DailyChallengeReward3". A roll that gives nothing leaves the bundle empty but
    // never null.
    if (const Shared<OfferData> roll = GachaManager::OpenGachaBox(fmt::format("DailyChallengeReward{}", number), 1))
        bundle->AddOffer(*roll);
    return bundle;
}

Task<> ClaimChest(int number, Shared<OfferData> bundle) {
    if (!CanOpenChest(DBHelper::Progress(), GameConfigManager::getInstance().CF_DAILY_CHALLENGE_CHEST_RULE, number))
        co_return;
    co_await ClaimTail::Claim({.location = "claim_daily_challenge_reward",
                               .customData = {{"chest_daily_challenge", std::to_string(number)}},
                               .bundle = std::move(bundle),
                               .mark =
                                   [number] {
                                       // Progress is looked up when the mark runs, not captured by
                                       // reference before the wait.
                                       DBUserProperty& progress = DBHelper::Progress();
                                       progress.GetDailyChallengeData()->OpenChest(number);
                                       ++progress.daily_quest_chest_claim;
                                   },
                               .forceCheckFeatures = !FeatureGate::IsUnlocked(GameFeature::Alchemy)});
}

}  // namespace DailyChallengeUtils
