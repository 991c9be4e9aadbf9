/*
 * Follows a player whose stored season has ended while the next one runs: CheckAndResetBattlePass
 * keeps the old season, with its pass, until the last reward is claimed, and then moves on. The
 * stored progress and the clock are the shared state that all the calls read. A second test checks
 * where a reward ladder scrolls to.
 */
#include "data/battle_pass/battle_pass.h"
#include "data/save/progress.h"
#include "progression/battle_pass/battle_pass_utils.h"
#include "progression/ladder/ladder_row.h"
#include "support/data_test.h"

namespace {

using namespace BattlePassUtils;
using DBHelper::Progress;

// Season 3 ran through March; season 4 runs through April.
class BattlePassStoredSeasonTest : public DataTest {
protected:
    BattlePassStoredSeasonTest() {
        GetClock().Set(DateTime(2025, 4, 2, 10, 0, 0));
        AddRows<DBBattlePassSeason>(R"([
            {"season":3,"show":1,"start_date":"2025-03-01","end_date":"2025-04-01"},
            {"season":4,"show":1,"start_date":"2025-04-01","end_date":"2025-05-01"}])");
        // The rewards lie on the premium track alone, so they wait for the player only as long as
        // the pass of season 3 counts as bought.
        AddRows<DBBattlePassReward>(R"([
            {"season":3,"rewardId":1,"token":0,"box_bp":[{"item_type":"gold","amount":5}]},
            {"season":4,"rewardId":1,"token":0,"box_bp":[{"item_type":"gold","amount":5}]}])");
    }

    Shared<DBGameData> m_Game = CreatePlayer();
};

TEST_F(BattlePassStoredSeasonTest, AnEndedSeasonKeptForItsRewardsKeepsItsPass) {
    Progress().bp_season = 3;
    // A purchase is stored as the season's key, which is made from its start date without leading
    // zeros. The level costs 0 points, so the reward is due without any being set.
    Progress().bp_purchase = GetSeasonKey(3);
    EXPECT_EQ(GetSeasonKey(3), "bp_2025_3_1");
    EXPECT_NE(GetCurrentBPTaskFrame("season"), GetSeasonKey(3)) << "season 4 runs";
    CheckAndResetBattlePass();
    ASSERT_EQ(Progress().bp_season, 3) << "its premium reward still waits";
    EXPECT_TRUE(IsPurchasedBP());
    EXPECT_FALSE(IsSeasonRunning(Progress().bp_season)) << "so the popup sells no pass and no level";

    // Claimed, the season goes, and its pass with it.
    SetClaim(*DBHelper::GetListBPReward(3)[0], BPRewardType::Premium);
    // The same call as before, now with nothing left to claim, so it switches seasons and drops
    // the purchase.
    CheckAndResetBattlePass();
    EXPECT_EQ(Progress().bp_season, 4);
    EXPECT_FALSE(IsPurchasedBP());
    // An unknown season has no start date and leaves the bare prefix.
    EXPECT_EQ(GetSeasonKey(9), "bp_");
}

// The target runs from 1 at the top to 0 at the end. Focus 10 of 30 gives 1 - 10/30, but 11 is
// treated as 12 and 21 as 23, so more of the rungs ahead comes into view.
TEST(LadderScroll, TheFocusLooksFurtherOnDownALongLadder) {
    struct Case {
        int focus, rungs;
        float target;
    } const cases[] = {{0, 30, 1},
                       {10, 30, 1 - 10 / 30.0f},
                       {11, 30, 1 - 12 / 30.0f},
                       {21, 30, 1 - 23 / 30.0f},
                       {15, 25, 0.36f},
                       {29, 30, 0},
                       {3, 0, 1}};
    for (const Case& c : cases)
        EXPECT_NEAR(LadderLayout::ScrollTarget(c.focus, c.rungs), c.target, 1e-5f) << c.focus << " of " << c.rungs;
}

}  // namespace
