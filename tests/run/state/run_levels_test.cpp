/*
 * Steps game time over a three-row level table and counts what the run state's level-up and
 * experience-bar callbacks deliver. A pickup raises the experience at once, its announcement
 * follows a fraction of a second later, and the experience is spent only when DoLevelUp runs. The
 * last test reads the shipped table instead and checks how its costs rise.
 */
#include "data/catalogue/perks/run_levels.h"
#include "data/catalogue/perks/db_level_in_game.h"
#include "run/state/run_state_test.h"
#include "support/analytics_spy.h"

namespace {

// Level 2 needs 10 experience, level 3 needs 20 and level 4 needs 40; the table has no other level.
class RunLevelsTest : public RunStateTest {
protected:
    RunLevelsTest() {
        AddRows<DBLevelInGame>(R"([{"level": 2, "exp": 10}, {"level": 3, "exp": 20}, {"level": 4, "exp": 40}])");
        // The rows have to be in place first, because starting a run looks up the requirement for
        // level 2, here 10.
        Run().InitRoom(true);
        Run().m_OnLevelUp.Add(&m_Listener, [this](int level) { m_Announced.push_back(level); });
        Run().m_OnUpdateEXP.Add(&m_Listener, [this] { ++m_BarUpdates; });
    }

    // What the scene does when the level-up popup closes.
    void ClosePopup() {
        // The order matters: DoLevelUp spends the experience and sets the next requirement, and
        // CheckLevelUp then compares the remainder with that new requirement.
        Run().DoLevelUp();
        Run().CheckLevelUp();
    }

    Object m_Listener;
    std::vector<int> m_Announced;
    int m_BarUpdates = 0;
};

TEST_F(RunLevelsTest, ARunStartsAtLevelOneNeedingTheTablesLevelTwo) {
    Run().m_Level = 7;
    Run().m_InGameEXP = 55;
    Run().InitRoom(true);
    EXPECT_EQ(std::tuple(Run().m_Level, Run().m_InGameEXP, Run().m_EXPToLevelUp), std::tuple(1, 0.0f, 10.0f));
}

TEST_F(RunLevelsTest, ABigPickupAnnouncesOneLevelAtATimeAndCarriesTheSurplus) {
    Run().CollectInGameEXP(35);
    EXPECT_EQ(m_BarUpdates, 1);
    RunSeconds(0.2f);
    EXPECT_TRUE(m_Announced.empty());
    RunSeconds(0.1f);
    // The number announced is the level being left, not the one about to be reached.
    EXPECT_EQ(m_Announced, std::vector{1});

    // Experience gathered while the level-up waits announces nothing more.
    Run().CollectInGameEXP(5);
    RunSeconds(0.5f);
    EXPECT_EQ(std::tuple(m_Announced.size(), Run().m_InGameEXP, m_BarUpdates), std::tuple(1u, 40.0f, 2));

    // 40 gathered less the 10 spent leaves 30, which still covers the 20 for level 3, so a second
    // announcement follows.
    ClosePopup();
    EXPECT_EQ(std::tuple(Run().m_Level, Run().m_InGameEXP, Run().m_EXPToLevelUp), std::tuple(2, 30.0f, 20.0f));
    RunSeconds(0.2f);
    EXPECT_EQ(m_Announced, (std::vector{1, 2}));
    EXPECT_EQ(m_BarUpdates, 3);

    // 30 less 20 leaves 10, short of the 40 for level 4, so the chain of level-ups ends here.
    ClosePopup();
    EXPECT_EQ(std::tuple(Run().m_Level, Run().m_InGameEXP, Run().m_EXPToLevelUp), std::tuple(3, 10.0f, 40.0f));
    EXPECT_FALSE(Run().isLevelingUp);
    RunSeconds(0.5f);
    EXPECT_EQ(m_Announced.size(), 2u);
}

TEST_F(RunLevelsTest, TheTableIsReadBetweenTheConfiguredBoundsAndAMissingLevelNeedsAHundred) {
    struct Case {
        int min, max, level;
        float requirement;
    };
    // The row read is two above the level being left, held within the bounds. Leaving level 1 with
    // a minimum of 4 reads row 4 and gives 40; leaving level 3 with a maximum of 3 reads row 3 and
    // gives 20. If the minimum exceeds the maximum, the maximum wins: 5 and 3 read row 3.
    for (const Case c : {Case{2, 60, 1, 20}, Case{2, 60, 2, 40}, Case{2, 60, 3, 100}, Case{4, 60, 1, 40},
                         Case{2, 3, 3, 20}, Case{5, 3, 1, 20}}) {
        SetConfig("level_ingame_min", std::to_string(c.min));
        SetConfig("level_ingame_max", std::to_string(c.max));
        Run().InitRoom(true);
        Run().m_Level = c.level;
        Run().m_InGameEXP = 1000;
        Run().DoLevelUp();
        EXPECT_EQ(Run().m_EXPToLevelUp, c.requirement) << c.min << " to " << c.max << " from level " << c.level;
    }
}

TEST_F(RunLevelsTest, TheBarReadsPastFullAndANonPositiveRequirementCountsAsOne) {
    Run().m_InGameEXP = 15;
    EXPECT_FLOAT_EQ(Run().CalcEXPPercent(), 1.5f);
    // The call also writes the replacement back to the field, so 15 is divided by 1 and not by 0.
    Run().m_EXPToLevelUp = 0;
    EXPECT_FLOAT_EQ(Run().CalcEXPPercent(), 15);
    EXPECT_EQ(Run().m_EXPToLevelUp, 1);
}

TEST_F(RunLevelsTest, ADelayedPickupIsCollectedInGameTime) {
    Run().CollectInGameEXP(4, 1);
    RunSeconds(0.9f);
    EXPECT_EQ(Run().m_InGameEXP, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(Run().m_InGameEXP, 4);
}

TEST_F(RunLevelsTest, EachLevelReachedIsReportedWithTheRunItBelongsTo) {
    AnalyticsSpy analytics;
    Run().m_GameMode = GameMode::Challenge;
    Run().m_CurWorld = 2;
    Run().m_RunID = "run-9";
    Run().m_InGameEXP = 12;
    Run().DoLevelUp();
    const auto& events = analytics.Events("level_up_in_game");
    ASSERT_EQ(events.size(), 1u);
    const EventParams& event = events[0];
    EXPECT_EQ(std::tuple(event.at("level"), event.at("game_mode"), event.at("chapter_id"), event.at("run_id")),
              std::tuple("2", "Challenge", "2", "run-9"));
    EXPECT_EQ(event.at("process_completed"), "0%");
}

class ShippedRunLevelsTest : public ShippedDataTest {};

TEST_F(ShippedRunLevelsTest, EveryLevelFromTwoToSixtyCostsMoreThanTheOneBefore) {
    // Starting from 0 makes level 2 cost more than nothing, and a gap in the levels stops the test
    // at the missing one.
    float before = 0;
    for (int level = 2; level <= 60; ++level) {
        const auto row =
            DBHelper::GetFirstWhere<DBLevelInGame>([&](const DBLevelInGame& r) { return r.level == level; });
        ASSERT_TRUE(row) << level;
        EXPECT_GT(row->exp, before) << level;
        before = row->exp;
    }
}

}  // namespace
