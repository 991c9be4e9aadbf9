#include "data/modes/mode_row.h"

#include "run/state/run_state_test.h"

namespace {

class ModeRowsTest : public RunStateTest {};

TEST_F(ModeRowsTest, EveryModeHasItsOwnRow) {
    for (const GameMode mode : EnumValues<GameMode>()) {
        EXPECT_TRUE(ModeRows::Has(mode)) << EnumName(mode);
        EXPECT_EQ(ModeRows::Of(mode).mode, mode) << EnumName(mode);
    }
}

TEST_F(ModeRowsTest, TheCurrentRowIsTheRunStatesMode) {
    for (const GameMode mode : {GameMode::BossRaid, GameMode::Endless, GameMode::Challenge}) {
        Run().m_GameMode = mode;
        EXPECT_EQ(ModeRows::Current().mode, mode);
    }
    Run().GetNode().Destroy();
    RunFrames(1);
    EXPECT_EQ(ModeRows::Current().mode, GameMode::StoryMode);
}

// The scene and the home tab of a mode come from its row: the splash resumes a saved run in that scene.
TEST_F(ModeRowsTest, EachModePlaysInItsOwnScene) {
    struct Case {
        GameMode mode;
        std::string_view scene;
    };
    for (const Case c : {Case{GameMode::BossRaid, "BossRaidMode"}, Case{GameMode::Endless, "EndlessMode"},
                         Case{GameMode::GoldRush, "StoryMode"}, Case{GameMode::EndlessEvent, "StoryMode"}}) {
        EXPECT_EQ(ModeRows::Of(c.mode).scene, c.scene) << EnumName(c.mode);
    }
}

}  // namespace
