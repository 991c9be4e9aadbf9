// The shipped battle pass and growth fund: a season always runs from 2025 to the end of 2031, every season's levels
// rise from 0 and pay on each track, every task's goal exists, pays points and has a text, and the fund's rungs rise.

#include <set>

#include "data/battle_pass/battle_pass.h"
#include "data/battle_pass/battle_pass_utils.h"
#include "data/offers/growth_fund.h"
#include "data/quests/achievements.h"
#include "foundation/text/language_utils.h"
#include "support/data_test.h"

namespace {

class BattlePassContent : public ShippedDataTest {};

bool HasText(const std::string& key, LanguageCategory category) {
    return !LanguageUtils::GetLocalizeString(key, "", category).empty();
}

TEST_F(BattlePassContent, SeasonsFollowOneAnotherWithoutAGapFrom2025To2031) {
    const auto seasons = DBHelper::GetListBPSeasons();
    ASSERT_FALSE(seasons.empty());
    // These two bounds and the check for gaps in the loop work together: they cover every moment
    // from the start of 2025 up to midnight after 31 December 2031.
    EXPECT_LE(seasons.front()->start_date, DateTime(2025, 1, 1));
    EXPECT_GE(seasons.back()->end_date, DateTime(2032, 1, 1));
    for (size_t i = 0; i < seasons.size(); ++i) {
        const DBBattlePassSeason& season = *seasons[i];
        SCOPED_TRACE(season.season);
        EXPECT_GE(season.show, 1);
        EXPECT_LT(season.start_date, season.end_date);
        // A season's end is the first moment that no longer belongs to it, so equal dates mean
        // neither a gap nor an overlap.
        if (i > 0) EXPECT_EQ(season.start_date, seasons[i - 1]->end_date);
        EXPECT_TRUE(HasText("bp_name_" + season.name_code, LanguageCategory::BattlePass));
    }
    // Asks the game's own choice of season as well as the table, with the clock on the first and
    // last day, near a year's end, and a minute before midnight on a leap day.
    for (const DateTime when :
         {DateTime(2025, 1, 1), DateTime(2026, 12, 29), DateTime(2028, 2, 29, 23, 59, 0), DateTime(2031, 12, 31)}) {
        GetClock().Set(when);
        EXPECT_TRUE(BattlePassUtils::GetRunningSeason().running) << when.Year();
    }
}

TEST_F(BattlePassContent, LevelsRiseFromNothingAndPayOnEveryTrack) {
    for (const auto& season : DBHelper::GetListBPSeasons()) {
        SCOPED_TRACE(season->season);
        const auto levels = DBHelper::GetListBPReward(season->season);
        // An assertion that stops the test, since front() below must not be called on an empty
        // list.
        ASSERT_GE(levels.size(), 20u);
        // The first level costs nothing, so a player has something to claim as soon as a season
        // starts.
        EXPECT_EQ(levels.front()->token, 0);
        for (size_t i = 0; i < levels.size(); ++i) {
            // Ids count from 1 without holes: the level at position 2 must have id 3.
            EXPECT_EQ(levels[i]->rewardId, static_cast<int>(i) + 1);
            if (i > 0) EXPECT_GT(levels[i]->token, levels[i - 1]->token);
            // The three lists are the free track and the two paid ones; one empty list in any
            // level fails.
            EXPECT_FALSE(levels[i]->box_normal.empty() || levels[i]->box_bp.empty() || levels[i]->data.empty());
        }
    }
}

TEST_F(BattlePassContent, EveryTaskCountsAGoalOfItsKindForPointsWithAText) {
    // The events that a task's goal may count. A shipped task that counts something else fails
    // until its event is added here.
    const std::set<std::string> reported = {"PlayRun", "KillEnemy", "KillBoss", "ClearWorldMaxHitsWorld1",
                                            "ClearWorldHPAbove50PWorld2"};
    for (const auto& season : DBHelper::GetListBPSeasons()) {
        SCOPED_TRACE(season->season);
        int daily = 0;
        for (const auto& task : DBHelper::GetListDBBattlePassTask(season->season)) {
            SCOPED_TRACE(task->action);
            const auto goal = DBHelper::GetAchievement(task->action);
            // Stops here on a missing goal, because the lines below dereference it.
            ASSERT_TRUE(goal);
            // Tasks of type "season" need a goal of type PassSeason; any other type needs
            // PassDaily.
            EXPECT_EQ(goal->type, task->type == "season" ? "PassSeason" : "PassDaily");
            EXPECT_TRUE(reported.contains(goal->variable));
            EXPECT_GT(BattlePassUtils::GetTokenCount(*task), 0);
            EXPECT_TRUE(HasText(task->action, LanguageCategory::Default));
            // The comparison adds 1 for a daily task and 0 otherwise.
            daily += task->type == "daily";
        }
        EXPECT_GT(daily, 3) << "more than one draw's worth, so the draws differ";
    }
}

TEST_F(BattlePassContent, GrowthFundRungsRiseAndEachPaysOnEveryTrack) {
    const auto rungs = DBHelper::GetListDBGrowthFund();
    ASSERT_GE(rungs.size(), 10u);
    std::set<int> ids;
    for (size_t i = 0; i < rungs.size(); ++i) {
        SCOPED_TRACE(rungs[i]->fundId);
        // insert reports false for an id seen before, so this catches duplicates wherever they
        // stand in the list.
        EXPECT_TRUE(ids.insert(rungs[i]->fundId).second);
        // Strictly greater: two rungs at one player level fail too.
        if (i > 0) EXPECT_GT(rungs[i]->level, rungs[i - 1]->level);
        EXPECT_FALSE(rungs[i]->reward_free.empty() || rungs[i]->reward_fund1.empty() || rungs[i]->reward_fund2.empty());
    }
}

}  // namespace
