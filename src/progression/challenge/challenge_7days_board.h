#pragma once

#include <vector>

#include "data/challenge/challenge_7days_rows.h"

// What a day of the seven-day challenge shows.
enum class ChallengeDayStatus {
    Lock = -1,        // the day has not come
    CanClaim = 0,     // a completed quest of the day waits
    ClaimedAll = 1,   // every quest of the day is claimed
    RemainQuest = 2,  // some quest is neither done nor claimed
};

// The rules behind the seven-day popup's board: the days' states, the quests of a day in the order listed, and the
// fill of the token bar's segments.
namespace Challenge7DaysBoard {

// Against the challenge day of now.
ChallengeDayStatus GetDayStatus(const Challenge7DaysConfig& config, int day);
// Those waiting for a claim (or a second claim after an advert) first, claimed ones last, the others by progress.
std::vector<Challenge7DaysModel> DayQuests(const Challenge7DaysConfig& config, int day, bool reclaimOffered);
// The share of a milestone's segment that the tokens fill: whole once past its goal, nothing before the one below.
float SegmentFill(int goal, int previousGoal, int tokens);
// Whether the second claim after an advert is offered ("cf_beginner_quest_reclaim_ad").
bool IsReclaimOffered();

}  // namespace Challenge7DaysBoard
