/*
 * Plays the objective banner through simulated seconds and checks its callback and the run's
 * pause. While the banner is up the run is held, and the callback fires once when its time is
 * over. With no run in play the callback must not fire at all.
 */
#include "run/popups/popup_mission_objective.h"
#include "run_popups_fixture.h"
#include "support/screenshot.h"

namespace {

class PopupMissionObjectiveTest : public RunPopupsTest {
protected:
    static PopupMissionObjective& Banner() { return PopupMissionObjective::getInstance(); }
    int m_Starts = 0;
};

TEST_F(PopupMissionObjectiveTest, TheBannerHoldsTheRunThenStartsTheLevelOnce) {
    Banner().ShowTextDefense(PopupMissionObjective::DefenseMinutes(450), [this] { ++m_Starts; }, 5);
    RunFrames();
    EXPECT_EQ(TextOf("PopupMissionObjective/Goal"), "Defend for 8 minutes");
    RunSeconds(0.5f);
    Screenshot("objective");
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    // 0.5 s plus 4 s is still short of the banner's 5 s; the next second takes it past.
    RunSeconds(4);
    EXPECT_EQ(m_Starts, 0);
    RunSeconds(1);
    EXPECT_EQ(m_Starts, 1);
    EXPECT_FALSE(IsShown("PopupMissionObjective"));
    RunSeconds(0.2f);
    EXPECT_FALSE(InGameManager::IS_PAUSE);
}

TEST_F(PopupMissionObjectiveTest, ABannerOutsideARunOrOneTheRunEndsUnderStartsNothing) {
    InGameManager::IS_ON_GAME = false;
    Banner().ShowTextNormal(3, [this] { ++m_Starts; }, 5);
    RunSeconds(6);
    EXPECT_FALSE(IsShown("PopupMissionObjective"));

    InGameManager::IS_ON_GAME = true;
    Banner().ShowTextEndless([this] { ++m_Starts; }, 5);
    RunFrames();
    // The run ends while the banner is up, so its time passes without a start, yet the pause must
    // still be let go.
    InGameManager::IS_ON_GAME = false;
    RunSeconds(6);
    EXPECT_EQ(m_Starts, 0);
    EXPECT_FALSE(InGameManager::IS_PAUSE);
}

TEST_F(PopupMissionObjectiveTest, DefenceMinutesRoundHalvesToEven) {
    // 450 s is 7.5 minutes and goes up to 8, 390 s is 6.5 and goes down to 6; rounding halves up
    // would give 7 there.
    EXPECT_EQ(PopupMissionObjective::DefenseMinutes(450), 8);
    EXPECT_EQ(PopupMissionObjective::DefenseMinutes(390), 6);
    EXPECT_EQ(PopupMissionObjective::DefenseMinutes(420), 7);
}

}  // namespace
