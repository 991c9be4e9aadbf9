/*
 * Runs a small lesson against a real home and checks which steps are passed over, added or kept
 * from being skipped. A test first writes its steps as table rows, then starts the lesson by name,
 * and its taps and keys reach the home through the tutorial mask. Progress is read back from
 * TutorialMgr, whose state is static and so shared between tests.
 */
#include <gtest/gtest.h>

#include "data/config/game_player_prefs.h"
#include "data/config/pref_keys.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "foundation/scenes/scene_config.h"
#include "home/features/game_features_utils.h"
#include "home/scene/scene_home.h"
#include "home/tutorial/tutorial_mgr.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

// A player at home with the shipped tables, the shop and the loadout open, and a lesson "Lesson" whose steps a test
// writes, with tutorials on.
class TutorialAtHomeTest : public WithUi<ShippedDataTest> {
protected:
    TutorialAtHomeTest() {
        m_Game = CreatePlayer();
        ReadFirstNotices();
        // Set before the home opens, together with the two unlocked features, so that the home
        // starts with them in place.
        GamePlayerPrefs::SetInt(GamePlayerPrefs::SHOULD_SHOW_TUT, 1);
        GameFeaturesUtils::SetUnlockFeature(GameFeature::Shop);
        GameFeaturesUtils::SetUnlockFeature(GameFeature::Loadout);
        SceneHome::Open(SceneConfig::SCENE_SPLASH, "");
        EXPECT_TRUE(RunUntil([] { return SceneHome::instance() != nullptr; }));
        RunSeconds(0.5f);
        // The number 90 ties this row to the steps, since Step() writes the same tutorialId.
        AddRows<DBTutorial>(R"({"id": 90, "tutorialId": 90, "name_code": "Lesson"})");
    }
    // A lesson left running would carry over into the next test through the static state. The
    // destructor also covers a test that a failed ASSERT ended early.
    ~TutorialAtHomeTest() override { TutorialMgr::CloseTutorial(); }

    // The data goes into the row unquoted, so it has to be valid JSON itself, "{}" when there is
    // nothing to say. The doubled braces are how fmt writes a literal brace.
    void Step(int id, const std::string& action, const std::string& target, const std::string& data) {
        AddRows<DBTutorialAction>(fmt::format(
            R"({{"id": {}, "tutorialId": 90, "scene": "home", "action": "{}", "target_name": "{}", "data": {}}})", id,
            action, target, data));
    }
    static SceneHome& Home() { return *SceneHome::instance(); }

    Shared<DBGameData> m_Game;
};

TEST_F(TutorialAtHomeTest, AStepOnTheTabAlreadyShownIsPassedAtOnce) {
    Step(9001, "click", "BtnBattle", "{}");
    Step(9002, "click", "BtnShop", "{}");
    ASSERT_EQ(Home().CurrentTab(), SceneHome::HomeSubScreen::Battle);
    ASSERT_TRUE(TutorialMgr::ShowTutorial("Lesson"));
    // Read before any frame has run: the step on Battle, the tab already open, is passed within
    // ShowTutorial() itself, and the index stands on the shop step.
    EXPECT_EQ(TutorialMgr::ActionIndex(), 1);
    RunSeconds(0.3f);
    Tap("PopupTutorialMask/BtnMask");
    EXPECT_EQ(Home().CurrentTab(), SceneHome::HomeSubScreen::Shop) << "the hole pressed the shop's button";
    EXPECT_FALSE(TutorialMgr::CurrentTutorial());
}

// The second step is there to show that the whole lesson ends, not just the step with the tag. The
// early end is still recorded, as the value above 0 under tut_Lesson shows.
TEST_F(TutorialAtHomeTest, TheAlchemyLessonEndsAtOnceForAPlayerWithoutAStone) {
    Step(9001, "click", "BtnLoadout", R"({"special_tag": "check_equip_alchemy"})");
    Step(9002, "speak", "", R"({"btn_con": 1})");
    ASSERT_TRUE(TutorialMgr::ShowTutorial("Lesson"));
    RunSeconds(0.3f);
    EXPECT_FALSE(TutorialMgr::CurrentTutorial());
    EXPECT_GT(UserData::GetDataInt("tut_Lesson"), 0);
}

TEST_F(TutorialAtHomeTest, TheSilverChestLessonAddsABuyStepOnlyForAPlayerWhoCanPay) {
    // The chest costs 60 rubies, so the two rounds stand on either side of the price.
    for (const int rubies : {59, 60}) {
        SCOPED_TRACE(rubies);
        // The round before may have recorded the lesson as done, so the record is cleared to let
        // it start afresh.
        UserData::SetDataInt("tut_Lesson", 0);
        m_Game->ruby = rubies;
        Home().OnClickShop();
        // The step from the round before has the same id, and a leftover row would also upset the
        // step count checked below.
        Sql("delete from DBTutorialAction where tutorialId = 90");
        Step(9001, "speak", "", R"({"btn_con": 1, "special_tag": "silver_chest_check_gem"})");
        ASSERT_TRUE(TutorialMgr::ShowTutorial("Lesson"));
        RunSeconds(0.3f);
        // The table holds one step for the lesson; with 60 rubies the tagged step adds a second
        // while the lesson runs.
        ASSERT_EQ(TutorialMgr::StepCount(), rubies >= 60 ? 2 : 1);
        Tap("PopupTutorialMask/BtnContinue");
        // With 59 rubies the only step is now done and the lesson is over, so the checks on the
        // added step do not apply.
        if (rubies < 60) {
            EXPECT_FALSE(TutorialMgr::CurrentTutorial());
            continue;
        }
        const Shared<DBTutorialAction> buy = TutorialMgr::CurrentAction();
        ASSERT_TRUE(buy);
        EXPECT_EQ(buy->target_name, "ButtonRuby");
        // The added step carries tutorialId 2 and not this lesson's 90, so the steps of a running
        // lesson cannot be assumed to share its id.
        EXPECT_EQ(buy->tutorialId, 2);
        RunSeconds(1);
        EXPECT_FALSE(IsShown("PopupTutorialMask/BtnSkip")) << "the purchase cannot be skipped";
        EXPECT_TRUE(IsShown("PopupTutorialMask/anim_top"));
        TutorialMgr::CloseTutorial();
    }
}

// The lesson that buys a silver chest is pressed on with Enter, and so is the sheet that its press opens: the sheet
// opens with Buy lit. The same sheet opened by a tap of the player's own lights nothing, and Enter buys nothing.
TEST_F(TutorialAtHomeTest, EnterBuysTheSilverChestThatTheLessonLeadsTo) {
    // Enough for two chests at 60. After the first, 60 rubies remain, so a second Enter that buys
    // nothing cannot be put down to a lack of rubies.
    m_Game->ruby = 120;
    Home().OnClickShop();
    Step(9001, "speak", "", R"({"btn_con": 1, "special_tag": "silver_chest_check_gem"})");
    ASSERT_TRUE(TutorialMgr::ShowTutorial("Lesson"));
    RunSeconds(0.3f);
    Tap("PopupTutorialMask/BtnContinue");
    RunSeconds(1);
    // This first Enter presses the button the lesson points at, which opens the confirm sheet; the
    // second one confirms the purchase.
    PressKey(Key::Enter);
    ASSERT_TRUE(RunUntil([] { return IsShown("PopupConfirmRuby/BtnContinue"); }));
    RunSeconds(0.5f);
    EXPECT_TRUE(IsShown("PopupConfirmRuby/BtnContinue/KeyLight")) << "the lesson's purchase is lit";
    PressKey(Key::Enter);
    RunSeconds(0.5f);
    EXPECT_FALSE(IsShown("PopupConfirmRuby")) << "Enter bought the chest";
    EXPECT_EQ(DBHelper::GetGameData()->ruby, 60);
    ASSERT_TRUE(RunUntil([] { return IsShown("PopupChestOpen2/BtnSkipAll"); }));
    // The chest's popups have to be cleared away first, so that the later tap reaches the shop's
    // button.
    Tap("PopupChestOpen2/BtnSkipAll");
    ASSERT_TRUE(RunUntil([] { return IsShown("PopupChestOpen2/BtnOk"); }));
    Tap("PopupChestOpen2/BtnOk");
    RunSeconds(1);

    // Opens the same sheet from the player's own tap, with no lesson step leading to it.
    Tap("ButtonRuby");
    ASSERT_TRUE(RunUntil([] { return IsShown("PopupConfirmRuby/BtnContinue"); }));
    RunSeconds(0.5f);
    EXPECT_FALSE(IsShown("PopupConfirmRuby/BtnContinue/KeyLight"));
    PressKey(Key::Enter);
    RunSeconds(0.5f);
    EXPECT_TRUE(IsShown("PopupConfirmRuby/BtnContinue")) << "a tapped sheet spends only once an arrow lights Buy";
    EXPECT_EQ(DBHelper::GetGameData()->ruby, 60);
}

}  // namespace
