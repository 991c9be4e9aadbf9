/*
 * Plays through the missions of a chapter and checks how they unlock, get won and pay. Finish
 * feeds a run's result through the same call that ends a challenge run, Faces condenses the
 * resulting state of three missions into a string, and ClaimReward pays from the table row.
 * Mission states live in the player's progress, keyed by chapter and number, and a mission's lock
 * depends on the state of the one before it.
 */
#include "progression/chapters/challenge_missions.h"
#include "data/challenge/challenge_mode.h"
#include "data/save/progress.h"
#include "rules/runs/run_results.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

using namespace ChallengeMissions;
using DBHelper::Progress;

class ChallengeMissionsTest : public WithUi<DataTest> {
protected:
    ChallengeMissionsTest() {
        m_Game = CreatePlayer();
        AddRows<DBChallengeMode>(R"([
            {"world": 1, "number": 1, "index": 1, "rewards": [{"item_type": "gold", "amount": 500},
                                                               {"item_type": "ruby", "amount": 99}]},
            {"world": 1, "number": 2, "index": 2, "rewards": [{"item_type": "ruby", "amount": 20}]},
            {"world": 1, "number": 3, "index": 3, "rewards": [{"item_type": "ruby", "amount": 30}]}])");
    }

    static void Finish(int chapter, int number, bool won) {
        OfflineLogic::FinishChallenge(won, ChallengeMissionModel{.m_ChapNumber = chapter, .m_MissionNumber = number});
    }

    // The checks run in order, so a locked mission shows L whatever else is stored, and C or R is
    // reached only by a won one.
    static std::string Faces(int chapter) {
        std::string faces;
        for (int number = 1; number <= 3; ++number) {
            const MissionStatus s = GetMissionStatus(Progress(), chapter, number);
            faces += !s.unlocked ? 'L' : !s.complete ? 'P' : s.claimed ? 'C' : 'R';
        }
        return faces;
    }

    Shared<DBGameData> m_Game;
};

TEST_F(ChallengeMissionsTest, EachMissionOpensWhenTheOneBeforeIsWonAndAWinStaysWon) {
    // L locked, P to play, R reward waiting, C claimed.
    EXPECT_EQ(Faces(1), "PLL");
    Finish(1, 1, true);
    EXPECT_EQ(Faces(1), "RPL");
    Finish(1, 2, false);
    EXPECT_EQ(Faces(1), "RPL") << "a lost run leaves mission 2 open and mission 3 shut";
    Finish(1, 1, false);
    EXPECT_EQ(Faces(1), "RPL") << "a later loss never clears a win";
    Finish(1, 2, true);
    EXPECT_EQ(Faces(1), "RRP");
    // Chapter 2 has no rows in the table, so the lock state comes from progress alone.
    EXPECT_EQ(Faces(2), "PLL") << "every chapter starts open";

    // Removing the entry of chapter 1, mission 2 makes that mission playable again and locks
    // mission 3.
    Progress().challenge_missions.erase("1-2");
    EXPECT_EQ(Faces(1), "RPL") << "mission 3 needs mission 2's own state";
}

TEST_F(ChallengeMissionsTest, AWonMissionPaysItsFirstRewardOnceAndStaysClaimedWhenWonAgain) {
    const auto row = DBHelper::GetChallengeByIndex(1);
    const int64_t gold = m_Game->gold, ruby = m_Game->ruby;
    ClaimReward(row);
    RunSeconds(1);
    EXPECT_EQ(m_Game->gold, gold) << "not won yet";

    Finish(1, 1, true);
    ClaimReward(row);
    // The second claim comes before any time has run, so the first must mark the mission at once
    // and not when its reveal ends.
    ClaimReward(row);
    RunSeconds(1);
    EXPECT_EQ(m_Game->gold, gold + 500);
    EXPECT_EQ(m_Game->ruby, ruby) << "only the first row is paid";
    // Another win must keep the claimed mark, or the reward could be taken again.
    Finish(1, 1, true);
    EXPECT_EQ(Faces(1), "CPL");

    // A plain restart without a save of its own: the gold and the claim survive only if
    // ClaimReward has saved them. The player data is fetched anew instead of being read through
    // m_Game.
    Restart();
    EXPECT_EQ(DBHelper::GetGameData()->gold, gold + 500) << "saved before the reveal";
    EXPECT_FALSE(CanClaim(Progress(), 1, 1));
}

}  // namespace
