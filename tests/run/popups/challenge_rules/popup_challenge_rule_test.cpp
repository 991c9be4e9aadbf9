/*
 * Opens the popup that lists the rules of a challenge mission and checks when it appears, how many
 * rules it shows and when it lets the level begin. Show takes the action that begins the level,
 * and the popup runs it on closing. Whether it opens depends on two pieces of shared state, the
 * run's game mode and IS_ON_GAME, which each test sets beforehand.
 */
#include "run/popups/challenge_rules/popup_challenge_rule.h"
#include "data/challenge/challenge_mode.h"
#include "data/enums/game_mode.h"
#include "run/core/in_game_manager.h"
#include "run/state/game_data_manager.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

class PopupChallengeRuleTest : public WithUi<DataTest> {
protected:
    PopupChallengeRuleTest() { CreatePlayer(); }
    // The flag is static and outlives the test, so it is put back for the tests that follow.
    ~PopupChallengeRuleTest() override { InGameManager::IS_ON_GAME = false; }

    static int ShownRules() {
        int shown = 0;
        for (const Ref<ChallengeRule>& rule : PopupChallengeRule::getInstance().m_Rules) shown += rule->IsActive();
        return shown;
    }
};

TEST_F(PopupChallengeRuleTest, AMissionShowsAsManyRulesAsItsNumberAndItsCloseBeginsTheLevel) {
    InGameManager::IS_ON_GAME = true;
    GameDataManager& run = GameDataManager::getInstance();
    run.m_GameMode = GameMode::Challenge;
    // Mission 5 has more than the three rules the popup can show, so the count stops at 3.
    for (const int mission : {1, 2, 3, 5}) {
        run.m_CurrentChallengeModel =
            MakeShared<ChallengeMissionModel>(ChallengeMissionModel{.m_MissionNumber = mission});
        int begun = 0;
        PopupChallengeRule::getInstance().Show([&begun] { ++begun; });
        // The rules need this time to come in before they are counted.
        RunSeconds(1.2f);
        EXPECT_EQ(ShownRules(), std::min(mission, 3)) << "mission " << mission;
        EXPECT_TRUE(IsShown("PopupChallengeRule/SkipText"));
        if (mission >= 3) EXPECT_EQ(TextOf("PopupChallengeRule/ChallengeRule3/LbTitle"), "Twin bosses");
        Tap("PopupChallengeRule/BtnOk");
        EXPECT_EQ(begun, 1);
        EXPECT_FALSE(IsShown("PopupChallengeRule"));
    }
}

TEST_F(PopupChallengeRuleTest, OutsideAChallengeRunInProgressItOnlySwitchesItselfOff) {
    GameDataManager& run = GameDataManager::getInstance();
    int begun = 0;
    // Each call has just one of the two conditions: first a run in progress in story mode, then a
    // challenge with no run. Both must leave the popup closed and the action unused.
    run.m_GameMode = GameMode::StoryMode;
    InGameManager::IS_ON_GAME = true;
    PopupChallengeRule::getInstance().Show([&begun] { ++begun; });
    InGameManager::IS_ON_GAME = false;
    run.m_GameMode = GameMode::Challenge;
    PopupChallengeRule::getInstance().Show([&begun] { ++begun; });
    RunSeconds(1);
    EXPECT_FALSE(IsShown("PopupChallengeRule"));
    EXPECT_EQ(begun, 0);
}

}  // namespace
