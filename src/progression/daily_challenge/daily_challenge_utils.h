#pragma once

#include "data/challenge/daily_challenge_chest_rule.h"
#include "engine/async/task.h"
#include "engine/core/shared.h"
#include "engine/time/date_time.h"

struct DailyChallengeData;
struct DBUserProperty;
struct OfferData;

// The day's daily challenge as the home sees it: the roll on a new date of the game's clock, the plays left, the
// badge, and when each chest may be opened.
namespace DailyChallengeUtils {

// The stored day of the last roll.
inline constexpr char daily_challenge_time[] = "daily_challenge_time";

// On the first look of a new date: stores it, clears the day's plays, wins and chests, rolls a new map and rules,
// saves, and answers true.
bool CheckDailyChallengeTime();
// The stored day; five days ago when none is stored.
DateTime GetDailyChallengeTime();
void SetDailyChallengeTime();
// Seconds from now to the game clock's next midnight.
double GetDailyChallengeTimeLeft();
// Whether the day still has a play left: the configured plays a day less those already started.
bool CanPlayDailyChallenge();
bool IsDailyChallengeCleared();
// The home's badge: a play left and no win yet, or fewer chests opened than rounds cleared.
bool CheckNotiDailyChallenge();

// Whether chest `number` may be opened now under `rule`: not opened yet, and by rounds (or any win) or by wins.
bool CanOpenChest(const DBUserProperty& progress, DailyChallengeChestRule rule, int number);
bool IsChestClaimed(const DailyChallengeData& day, int number);
// One roll of the chest's loot table "DailyChallengeReward" + n; an empty bundle when the roll gives nothing.
Shared<OfferData> RollChest(int number);
// Opens chest `number` once, when it may be opened: marks it with the day's daily-quest chest count, then grants
// `bundle`, saves and reveals it. Anything else does nothing.
Task<> ClaimChest(int number, Shared<OfferData> bundle);

}  // namespace DailyChallengeUtils
