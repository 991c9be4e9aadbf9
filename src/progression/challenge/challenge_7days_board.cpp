/*
 * Works out from the save and the challenge config what the seven-day board shows. Progress turns
 * a quest's points into a share of its goal; GetDayStatus uses it to spot a claim and DayQuests to
 * sort. Nothing here writes the save, so results must be asked for again after a claim or a gain
 * of points.
 */
#include "progression/challenge/challenge_7days_board.h"

#include <algorithm>

#include "data/challenge/challenge_7days.h"
#include "data/config/game_config_manager.h"
#include "foundation/util/collections.h"

namespace Challenge7DaysBoard {

namespace {

// Not capped: 15 points towards 10 give 1.5, which sorts ahead of a quest just done. A goal of
// zero or less counts as done and keeps the division valid.
double Progress(const Challenge7DaysModel& quest) {
    if (quest.quest_goal <= 0) return 1;
    return static_cast<double>(DBHelper::GetChallengeQuestPoint(quest.quest_type)) / quest.quest_goal;
}

}  // namespace

// One claimable quest decides the day at once. Otherwise the counts do: 2 claimed of 3 gives
// RemainQuest, 3 of 3 ClaimedAll, and a day without quests also ClaimedAll, as 0 is not below 0.
ChallengeDayStatus GetDayStatus(const Challenge7DaysConfig& config, int day) {
    if (DBHelper::GetCurrentDayChallenge() < day) return ChallengeDayStatus::Lock;
    int quests = 0, claimed = 0;
    for (const Challenge7DaysModel& quest : config.listModel) {
        if (quest.day != day) continue;
        ++quests;
        const bool isClaimed = DBHelper::IsChallengeQuestClaim(quest.c_uid);
        if (!isClaimed && Progress(quest) >= 1) return ChallengeDayStatus::CanClaim;
        claimed += isClaimed;
    }
    return claimed < quests ? ChallengeDayStatus::RemainQuest : ChallengeDayStatus::ClaimedAll;
}

std::vector<Challenge7DaysModel> DayQuests(const Challenge7DaysConfig& config, int day, bool reclaimOffered) {
    std::vector<Challenge7DaysModel> sorted;
    for (const Challenge7DaysModel& quest : config.listModel)
        if (quest.day == day) sorted.push_back(quest);
    StableSort(sorted, [](const auto& a, const auto& b) { return Progress(a) > Progress(b); });
    // Each moved row goes before (or after) the ones moved already, in the order of the sorted list.
    std::vector<Challenge7DaysModel> listed = sorted;
    // Moving to the front one by one reverses those rows: unclaimed quests at 1.5, 1.0 and 0.5 end
    // up as 1.0, 1.5, 0.5.
    for (const Challenge7DaysModel& quest : sorted) {
        const bool claimed = DBHelper::IsChallengeQuestClaim(quest.c_uid);
        const bool toFront = claimed ? reclaimOffered && !DBHelper::IsChallengeQuestReClaim(quest.c_uid)
                                     : DBHelper::IsChallengeQuestComplete(quest);
        if (!claimed && !toFront) continue;
        const auto at = std::ranges::find(listed, quest.c_uid, &Challenge7DaysModel::c_uid);
        // Copied out first, since the erase invalidates the iterator.
        Challenge7DaysModel moved = *at;
        listed.erase(at);
        listed.insert(toFront ? listed.begin() : listed.end(), std::move(moved));
    }
    return listed;
}

// With goal 30 and previous goal 10, 20 tokens fill 10/20 = 0.5. The division is reached only when
// previousGoal < tokens <= goal, so the divisor is positive.
float SegmentFill(int goal, int previousGoal, int tokens) {
    if (goal < tokens) return 1;
    if (previousGoal < tokens)
        return static_cast<float>(tokens - previousGoal) / static_cast<float>(goal - previousGoal);
    return 0;
}

bool IsReclaimOffered() {
    return GameConfigManager::getInstance().CF_BEGINNER_QUEST_RECLAIM_AD;
}

}  // namespace Challenge7DaysBoard
