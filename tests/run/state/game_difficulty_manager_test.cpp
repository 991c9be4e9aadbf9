/*
 * Checks the enemy strength factor drawn from win and loss streaks and the player's segment. The
 * manager works the factor out once and holds it until ResetEnemyScaleState, so a test that wants
 * new inputs to count must reset first, as FreshTotal does.
 */
#include "run/state/game_difficulty_manager.h"

#include "analytics/segments/user_segment_manager.h"
#include "data/save/progress.h"
#include "support/data_test.h"

namespace {

class GameDifficultyManagerTest : public DataTest {
protected:
    GameDifficultyManagerTest() { CreatePlayer(); }

    static float FreshTotal(int winStreak, int loseStreak, float segment = 1) {
        DBHelper::Progress().count_seri_win = winStreak;
        DBHelper::Progress().count_seri_lose = loseStreak;
        UserSegmentManager::getInstance().m_UserSegmentMonetizeAction =
            MyUserSegmentMonetizeAction{.m_Difficulty = segment};
        GameDifficultyManager& manager = GameDifficultyManager::getInstance();
        manager.ResetEnemyScaleState();
        return manager.CalcEnemyScaleTotal();
    }
};

TEST_F(GameDifficultyManagerTest, StreaksMoveTheFactorAStepARunWithinItsBounds) {
    struct Case {
        int wins, losses;
        float factor;
    };
    // The first win or loss counts for nothing; each further one moves the factor by 0.15, up to
    // 1.3 or down to 0.7. Two wins give 1.15, and five give no more than three.
    for (const Case c : {Case{1, 0, 1}, Case{2, 0, 1.15f}, Case{3, 0, 1.3f}, Case{5, 0, 1.3f}, Case{0, 1, 1},
                         Case{0, 2, 0.85f}, Case{0, 3, 0.7f}, Case{0, 9, 0.7f}, Case{0, 0, 0.7f}}) {
        EXPECT_FLOAT_EQ(FreshTotal(c.wins, c.losses), c.factor) << c.wins << " wins, " << c.losses << " losses";
    }
    SetConfig("step_scale_enemy_winlose", "0.5");
    SetConfig("max_scale_enemy_winlose", "2");
    // Three wins are two steps: 1 + 2 * 0.5 = 2, which the default ceiling of 1.3 would have cut
    // off.
    EXPECT_FLOAT_EQ(FreshTotal(3, 0), 2);
}

TEST_F(GameDifficultyManagerTest, TheSegmentMultipliesAndANonPositiveProductGivesOne) {
    EXPECT_FLOAT_EQ(FreshTotal(2, 0, 1.2f), 1.2f * 1.15f);
    EXPECT_FLOAT_EQ(FreshTotal(2, 0, 0), 1);
    EXPECT_FLOAT_EQ(FreshTotal(2, 0, -1), 1);
}

TEST_F(GameDifficultyManagerTest, TheFactorHoldsForTheRunWhateverTheStreaksDoMeanwhile) {
    EXPECT_FLOAT_EQ(FreshTotal(3, 0), 1.3f);
    DBHelper::Progress().count_seri_win = 0;
    DBHelper::Progress().count_seri_lose = 3;
    // Worked out afresh, three losses would give 0.7; without a reset the 1.3 stays.
    EXPECT_FLOAT_EQ(GameDifficultyManager::getInstance().CalcEnemyScaleTotal(), 1.3f);
}

}  // namespace
