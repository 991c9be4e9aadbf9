/*
 * Drives the tutorial manager through the real mask popup, with steps that each test writes as
 * database rows. The fixture adds one tutorial, a test adds its steps and starts it with
 * ShowTutorial, then moves it on by taps, keys, simulated time or direct calls to NextAction.
 * Results are read from the step index, from the presses recorded by the two buttons and from the
 * finished flag in the user data. UpdateScene or a real scene load stands for the player's change
 * of scene. The manager is static, so whatever one test leaves running would still be there for
 * the next.
 */
#include <gtest/gtest.h>

#include "data/config/game_player_prefs.h"
#include "data/config/pref_keys.h"
#include "data/save/user_data.h"
#include "engine/scene/template.h"
#include "foundation/kit/kit.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/scenes/scene_config.h"
#include "home/tutorial/popup_tutorial_mask.h"
#include "home/tutorial/tutorial_mgr.h"
#include "home/tutorial/tutorial_trigger.h"
#include "run/popups/tutorial/in_game_tutorial_controller.h"
#include "support/analytics_spy.h"
#include "support/data_test.h"
#include "support/ui_test.h"

using namespace kit;

namespace {

// One tutorial, "Lesson", whose steps a test writes; two buttons to point at, which count their presses.
class TutorialScriptTest : public WithUi<DataTest> {
protected:
    TutorialScriptTest() {
        CreatePlayer();
        // While this pref is 0 or unset, triggers start nothing and tutorials count as finished,
        // so the fixture switches it on.
        GamePlayerPrefs::SetInt(GamePlayerPrefs::SHOULD_SHOW_TUT, 1);
        AddRows<DBTutorial>(
            R"({"id": 1, "tutorialId": 1, "name_code": "Lesson", "trigger": "unlock_feature_Loadout"})");
        // The buttons stand at opposite ends of the screen, so a hole over one leaves the other
        // under the dark.
        Hud(m_Root, Counted("BtnA").At(Anchor::Top, {0, -300}), Counted("BtnB").At(Anchor::Bottom, {0, 300}));
    }
    // Several tests end in the middle of a lesson, and the manager outlives the fixture, so the
    // lesson is closed here.
    ~TutorialScriptTest() override { TutorialMgr::CloseTutorial(); }

    // Each press appends the button's name, so m_Presses tells the order of presses as well as
    // their number.
    View Counted(const std::string& name) {
        return Button(name, name).OnTap(m_Root, [this, name] { m_Presses.push_back(name); });
    }
    // Steps written as "action target", each with the given data.
    void Steps(std::initializer_list<std::pair<std::string, std::string>> steps) {
        // Ids start from 1 on each call, so a test that calls this twice has to delete the earlier
        // rows first.
        int id = 0;
        for (const auto& [action, data] : steps) {
            // "click BtnA" splits into the action "click" and the target "BtnA"; "speak" has no
            // space, so the whole word is the action and the target stays empty.
            const size_t space = action.find(' ');
            AddRows<DBTutorialAction>(fmt::format(
                R"({{"id": {}, "tutorialId": 1, "scene": "home", "action": "{}", "target_name": "{}", "data": {}}})",
                ++id, action.substr(0, space), space == std::string::npos ? "" : action.substr(space + 1), data));
        }
    }
    // Counts from zero: 0 while the first step is current.
    static int Index() { return TutorialMgr::ActionIndex(); }
    static bool Running() { return static_cast<bool>(TutorialMgr::CurrentTutorial()); }
    // The flag is kept per tutorial name, so tutorials that share the same steps still finish
    // separately.
    static bool Finished() { return UserData::GetDataInt("tut_Lesson") > 0; }
    // A step shows 0.2 s after it is asked for.
    void Settle() { RunSeconds(0.3f); }

    // Created before the constructor's body runs, which needs it as the parent of the two buttons.
    Node& m_Root = Node::Create("Screen");
    std::vector<std::string> m_Presses;
};

TEST_F(TutorialScriptTest, ClickStepsPressTheirTargetThroughTheHoleAndTheLastOneFinishesTheTutorial) {
    // The first step sets every option under test and the second none, so the two together show
    // both looks of the mask.
    Steps({{"click BtnA", R"({"position": "top", "show_text": 1, "force": 1})"}, {"click BtnB", "{}"}});
    AnalyticsSpy spy;
    int started = 0, finished = 0;
    // The name is found without regard to case: "lesson" starts "Lesson".
    ASSERT_TRUE(TutorialMgr::ShowTutorial("lesson", [&] { ++started; }, [&] { ++finished; }));
    EXPECT_EQ(started, 1);
    Settle();
    ASSERT_TRUE(IsShown("PopupTutorialMask/BtnMask"));
    EXPECT_TRUE(PopupTutorialMask::m_IsTutShowing);
    EXPECT_TRUE(IsShown("anim_top"));
    EXPECT_FALSE(IsShown("PopupTutorialMask/BtnSkip")) << "a forced step has no skip";
    EXPECT_FALSE(Ui::TapPoint(Shown("BtnB"))) << "the dark covers everything but the hole";
    // The hole has to lie over the target itself, so their centres are compared to within one
    // unit.
    const Rect hole = Ui::ScreenRect(Shown("PopupTutorialMask/BtnMask"));
    EXPECT_NEAR(hole.Center().x, Ui::ScreenRect(Shown("BtnA")).Center().x, 1);
    EXPECT_NEAR(hole.Center().y, Ui::ScreenRect(Shown("BtnA")).Center().y, 1);

    // The tap goes to the mask's own button, which passes the press on to BtnA.
    Tap("PopupTutorialMask/BtnMask");
    EXPECT_EQ(m_Presses, std::vector<std::string>{"BtnA"});
    // The index moves with the tap itself; only the look of the next step needs time, hence the
    // Settle after this check.
    EXPECT_EQ(Index(), 1);
    Settle();
    EXPECT_TRUE(IsShown("PopupTutorialMask/BtnSkip"));
    EXPECT_FALSE(IsShown("anim_top")) << "a step without a position has no arrow";
    Tap("PopupTutorialMask/BtnMask");
    EXPECT_EQ(m_Presses, (std::vector<std::string>{"BtnA", "BtnB"}));
    EXPECT_FALSE(Running());
    EXPECT_TRUE(Finished());
    EXPECT_EQ(finished, 1);
    // The event's name ends in the tutorial's number, here 1, and it is sent once for the whole
    // lesson, not once for each step.
    EXPECT_EQ(spy.Events(std::string(TKGameLogCode::tutorial_complete_) + "1").size(), 1u);
    RunFrames(2);
    EXPECT_FALSE(IsShown("PopupTutorialMask"));
    EXPECT_FALSE(PopupTutorialMask::m_IsTutShowing);
}

TEST_F(TutorialScriptTest, AStepShowsAsOftenAsItRepeatsAndASceneLoadGivesItTheFullCountAgain) {
    struct Case {
        int repeat;
        // How often the step is shown in all, the first time included. A repeat of 0 still shows
        // it once.
        int shows;
    } cases[] = {{3, 3}, {1, 1}, {0, 1}};
    for (const Case& test : cases) {
        // Steps numbers its rows from 1 again, so the rows of the case before have to go.
        Sql("delete from DBTutorialAction");
        UserData::SetDataInt("tut_Lesson", 0);
        Steps({{"speak", fmt::format(R"({{"repeat_action": {}}})", test.repeat)}, {"speak", "{}"}});
        ASSERT_TRUE(TutorialMgr::ShowTutorial("Lesson"));
        // ShowTutorial made the first show. With a repeat of 3, two calls of NextAction leave the
        // index at 0 and bring the count to 3, and the third call moves to index 1.
        int shows = 1;
        // The bound of 10 ends the loop even if the step never gives way, so a failure shows as a
        // wrong count and not as a hang.
        while (Index() == 0 && shows < 10) {
            TutorialMgr::NextAction();
            if (Index() == 0) ++shows;
        }
        EXPECT_EQ(shows, test.shows) << "repeat " << test.repeat;
        TutorialMgr::CloseTutorial();
    }
    Sql("delete from DBTutorialAction");
    Steps({{"speak", R"({"repeat_action": 3})"}, {"speak", "{}"}});
    ASSERT_TRUE(TutorialMgr::ShowTutorial("Lesson"));
    // These two calls bring on the second and third show, so without the scene load the next call
    // would leave the step.
    TutorialMgr::NextAction();
    TutorialMgr::NextAction();
    TutorialMgr::UpdateScene();
    TutorialMgr::NextAction();
    TutorialMgr::NextAction();
    EXPECT_EQ(Index(), 0) << "the scene load owed three shows again";
    // The load itself counts as the first of the three new shows and the two calls before this one
    // as the others, so this call moves on.
    TutorialMgr::NextAction();
    EXPECT_EQ(Index(), 1);
}

TEST_F(TutorialScriptTest, AWaitAdvancesOnceEvenWhenASceneLoadStartsItAgain) {
    // Two speak steps follow the wait, so a second advance would show as index 2 instead of ending
    // the lesson.
    Steps({{"wait", R"({"time_wait": 1})"}, {"speak", "{}"}, {"speak", "{}"}});
    ASSERT_TRUE(TutorialMgr::ShowTutorial("Lesson"));
    RunSeconds(0.5f);
    // The first wait would end near 1.0 s, and the one started again here ends near 1.5 s. The
    // checks at 1.2 s and 1.7 s fall on either side of that later end.
    TutorialMgr::UpdateScene();
    RunSeconds(0.7f);
    EXPECT_EQ(Index(), 0) << "the first wait no longer counts";
    RunSeconds(0.5f);
    EXPECT_EQ(Index(), 1);
    // Long enough for either wait to run out in full, had one been left pending.
    RunSeconds(2);
    EXPECT_EQ(Index(), 1) << "no second wait passes the next step";
}

TEST_F(TutorialScriptTest, AWaitOfAnotherSceneRunsOnlyOnceThatSceneHasLoaded) {
    // Written out in full because Steps puts every step in the home scene.
    AddRows<DBTutorialAction>(R"([{"id": 1, "tutorialId": 1, "scene": "home", "action": "speak", "data": {}},
        {"id": 2, "tutorialId": 1, "scene": "equipment", "action": "wait", "data": {"time_wait": 0.5}},
        {"id": 3, "tutorialId": 1, "scene": "equipment", "action": "speak", "data": {}}])");
    // An empty scene is enough: the step is a wait and looks for no target.
    Templates::Register("Scenes/LessonElsewhere", [](Node&) {});
    ASSERT_TRUE(TutorialMgr::ShowTutorial("Lesson"));
    TutorialMgr::NextAction();
    // Twice the step's wait of 0.5 s, so an index still at 1 means that the wait has not begun.
    RunSeconds(1);
    EXPECT_EQ(Index(), 1);
    // A plain load, as the home and the world map are opened, without a loading screen.
    SceneConfig::LoadScene("LessonElsewhere", false);
    RunSeconds(1);
    EXPECT_EQ(Index(), 2);
}

TEST_F(TutorialScriptTest, ASecondTutorialIsRefusedAndTheRunningOneLosesItsCallbacks) {
    Steps({{"speak", "{}"}});
    // This tutorial has a row but no steps, while "Nothing" has no row at all; both are refused.
    AddRows<DBTutorial>(R"({"id": 2, "tutorialId": 2, "name_code": "Empty"})");
    EXPECT_FALSE(TutorialMgr::ShowTutorial("Nothing"));
    EXPECT_FALSE(TutorialMgr::ShowTutorial("Empty")) << "a tutorial without steps";
    int finished = 0;
    ASSERT_TRUE(TutorialMgr::ShowTutorial("Lesson", {}, [&] { ++finished; }));
    // Adds 10 where the first callback adds 1, so a wrong total would tell which of the two had
    // run.
    EXPECT_FALSE(TutorialMgr::ShowTutorial("Lesson", {}, [&] { finished += 10; }));
    // The only step ends here. The lesson is saved as finished, but the refused call has dropped
    // the callback of the running one, so the count stays at 0.
    TutorialMgr::NextAction();
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(Finished());
}

TEST_F(TutorialScriptTest, AMissingTargetSkipsOnlyOnceItsSceneIsThere) {
    // No node is called BtnGone, and the step belongs to a scene other than the one the lesson
    // starts in.
    AddRows<DBTutorialAction>(R"([{"id": 1, "tutorialId": 1, "scene": "home", "action": "speak", "data": {}},
        {"id": 2, "tutorialId": 1, "scene": "equipment", "action": "click", "target_name": "BtnGone", "data": {}}])");
    AnalyticsSpy spy;
    ASSERT_TRUE(TutorialMgr::ShowTutorial("Lesson"));
    TutorialMgr::NextAction();
    Settle();
    EXPECT_TRUE(Running()) << "the equipment scene has not loaded yet";
    // Stands for the load of the equipment scene. From here on a target that cannot be found is
    // really missing, and the lesson is skipped.
    TutorialMgr::UpdateScene();
    Settle();
    EXPECT_FALSE(Running());
    EXPECT_TRUE(Finished());
    // A skipped lesson is saved as finished so that it does not come back, but it is not reported
    // as completed.
    EXPECT_TRUE(spy.Events(std::string(TKGameLogCode::tutorial_complete_) + "1").empty());
}

TEST_F(TutorialScriptTest, ATargetDestroyedMidStepSkipsAtTheTapAndOneRebuiltUnderItsNameIsPressed) {
    // The closing speak step tells a skip of the whole lesson from a move to the next step: after
    // the last tap nothing runs, although a step was left.
    Steps({{"click BtnA", R"({"force": 1})"}, {"click BtnB", R"({"force": 1})"}, {"speak", "{}"}});
    ASSERT_TRUE(TutorialMgr::ShowTutorial("Lesson"));
    Settle();
    // Destroyed at once, so that the name has only one owner when the new BtnA is made.
    Shown("BtnA").DestroyNow();
    // The new button stands where the old one stood, under another parent, so it can be matched by
    // its name but not as the same node.
    Hud(Node::Create("Again"), Counted("BtnA").At(Anchor::Top, {0, -300}));
    RunFrames(2);
    // A point near the left edge, well outside the hole.
    TapAt({20, 300});
    EXPECT_TRUE(m_Presses.empty()) << "a tap on the dark presses nothing on a click step";
    EXPECT_EQ(Index(), 0);
    Tap("PopupTutorialMask/BtnMask");
    EXPECT_EQ(m_Presses, std::vector<std::string>{"BtnA"}) << "the button rebuilt under the same name";
    Settle();
    Shown("BtnB").DestroyNow();
    RunFrames(2);
    // Losing the target changes nothing for the dark: the step still waits for the tap in the
    // hole.
    TapAt({20, 300});
    EXPECT_TRUE(Running());
    Tap("PopupTutorialMask/BtnMask");
    EXPECT_FALSE(Running()) << "with no target left, the tap in the hole ends the tutorial";
    EXPECT_TRUE(Finished());
    RunFrames(2);
    EXPECT_FALSE(IsShown("PopupTutorialMask"));
}

TEST_F(TutorialScriptTest, ASpeakStepAfterAClickDimsTheWholeScreenAndItsContinueMovesOnWithoutPressingAgain) {
    AddRows<DBTutorialAction>(R"([{"id": 1, "tutorialId": 1, "scene": "home", "action": "click", "target_name": "BtnA",
        "data": {}}, {"id": 2, "tutorialId": 1, "scene": "home", "action": "wait", "data": {"time_wait": 0.2}},
        {"id": 3, "tutorialId": 1, "scene": "home", "action": "speak", "target_name": "BtnA",
         "languages": {"en": "Read me", "pt": "Leia-me"}, "data": {"show_text": 1, "btn_con": 1, "position": "top"}},
        {"id": 4, "tutorialId": 1, "scene": "home", "action": "speak", "data": {"show_text": 0}},
        {"id": 5, "tutorialId": 1, "scene": "home", "action": "speak", "data": {}}])");
    // The path is a click at index 0, a wait at 1 that passes by itself, then three speak steps at
    // 2, 3 and 4.
    ASSERT_TRUE(TutorialMgr::ShowTutorial("Lesson"));
    Settle();
    Tap("PopupTutorialMask/BtnMask");
    EXPECT_FALSE(PopupTutorialMask::m_IsTutShowing) << "a wait hides the mask";
    // Covers the 0.2 s wait and the 0.2 s before the next step shows.
    RunSeconds(0.7f);
    ASSERT_EQ(Index(), 2);
    ASSERT_TRUE(IsShown("PopupTutorialMask/Dim"));
    EXPECT_FALSE(IsShown("PopupTutorialMask/BtnMask")) << "no hole";
    EXPECT_FALSE(Ui::TapPoint(Shown("BtnA")));
    ASSERT_TRUE(IsShown("anim_top")) << "the arrow points at the step's target all the same";
    const Rect arrow = Ui::ScreenRect(Shown("anim_top")), target = Ui::ScreenRect(Shown("BtnA"));
    EXPECT_NEAR(arrow.Center().x, target.Center().x, 1);
    // Screen y grows upwards, so a greater y puts the arrow above the button, as the position
    // "top" asks.
    EXPECT_GT(arrow.Center().y, target.Center().y);
    EXPECT_EQ(TextOf("TxtTutorial"), "Read me");
    Tap("PopupTutorialMask/BtnContinue");
    // The step names BtnA as its target and the click step pressed it before, so a press passed on
    // by mistake would make a second entry here.
    EXPECT_EQ(m_Presses, std::vector<std::string>{"BtnA"}) << "continue does not press the last step's button";
    EXPECT_EQ(Index(), 3);
    Settle();
    EXPECT_FALSE(IsShown("TxtTutorial"));
    EXPECT_FALSE(IsShown("PopupTutorialMask/BtnContinue"));
    // The same kind of tap does nothing on a click step, which waits for its button.
    TapAt({320, 100});
    EXPECT_EQ(Index(), 4) << "a tap on the dark moves a speak step on";
}

// A keyboard player moves a lesson on as a mouse player does: its Continue is the screen's one way on.
TEST_F(TutorialScriptTest, ASpeakStepsContinueAnswersEnterAndSpaceAndPressesNothingBehind) {
    // Two steps with a Continue let each key be tried once, and both name BtnA so that a press
    // passed on to the target would be recorded. The third step has no Continue.
    Steps({{"speak BtnA", R"({"show_text": 1, "btn_con": 1, "position": "top"})"},
           {"speak BtnA", R"({"show_text": 1, "btn_con": 1, "position": "top"})"},
           {"speak", "{}"}});
    ASSERT_TRUE(TutorialMgr::ShowTutorial("Lesson"));
    Settle();
    ASSERT_TRUE(IsShown("PopupTutorialMask/BtnContinue"));
    PressKey(Key::Enter);
    Settle();
    EXPECT_EQ(Index(), 1);
    ASSERT_TRUE(IsShown("PopupTutorialMask/BtnContinue"));
    PressKey(Key::Space);
    Settle();
    EXPECT_EQ(Index(), 2);
    EXPECT_FALSE(IsShown("PopupTutorialMask/BtnContinue"));
    PressKey(Key::Enter);
    Settle();
    EXPECT_EQ(Index(), 2) << "with no Continue showing, the key leaves the step to a tap";
    EXPECT_TRUE(m_Presses.empty());
}

// A lesson that lights a button waits for that button alone, and a keyboard player presses it with Enter or Space.
TEST_F(TutorialScriptTest, AClickStepsLitButtonAnswersEnterAndSpaceAsATapInTheHole) {
    // The second step is not forced, so its mask shows BtnSkip as well, and the key still has to
    // choose the lit button.
    Steps({{"click BtnA", R"({"position": "top", "show_text": 1, "force": 1})"}, {"click BtnB", "{}"}});
    ASSERT_TRUE(TutorialMgr::ShowTutorial("Lesson"));
    Settle();
    ASSERT_TRUE(IsShown("PopupTutorialMask/BtnMask"));
    PressKey(Key::Enter);
    Settle();
    EXPECT_EQ(m_Presses, std::vector<std::string>{"BtnA"});
    EXPECT_EQ(Index(), 1);
    PressKey(Key::Space);
    Settle();
    EXPECT_EQ(m_Presses, (std::vector<std::string>{"BtnA", "BtnB"}));
    EXPECT_TRUE(Finished());
    PressKey(Key::Enter);
    Settle();
    EXPECT_EQ(m_Presses.size(), 2u) << "with the lesson over, the key presses nothing it lit";
}

TEST_F(TutorialScriptTest, AStepSpeaksThePlayersLanguageElseEnglishElseNothing) {
    DBTutorialAction step;
    step.languages = {{"en", "Hello"}, {"pt", "Olá"}};
    GamePlayerPrefs::SaveLocalize("pt");
    EXPECT_EQ(TutorialMgr::GetMessage(step), "Olá");
    // An empty text counts as a missing one, so the English line is used.
    step.languages["pt"] = "";
    EXPECT_EQ(TutorialMgr::GetMessage(step), "Hello");
    step.languages.erase("en");
    EXPECT_EQ(TutorialMgr::GetMessage(step), "");

    // The run's lessons read the first step's text the same way.
    AddRows<DBTutorial>(R"({"id": 2, "tutorialId": 2, "name_code": "tut_move"})");
    // The player's language is still "pt" here. The first step's empty line falls back to English,
    // while "Later" or "Depois" would mean that the wrong step had been read.
    AddRows<DBTutorialAction>(
        R"([{"id": 5, "tutorialId": 2, "action": "speak", "languages": {"en": "Drag to move", "pt": ""}},
        {"id": 6, "tutorialId": 2, "action": "speak", "languages": {"en": "Later", "pt": "Depois"}}])");
    EXPECT_EQ(InGameTutorialController::GetTutString("tut_move"), "Drag to move");
}

TEST_F(TutorialScriptTest, TriggersStartUnfinishedTutorialsOnlyWhileTutorialsAreOn) {
    Steps({{"speak", "{}"}});
    // Both rows borrow the Lesson's steps through tutorialId 1, but their names differ, so each
    // has its own finished flag.
    AddRows<DBTutorial>(R"([{"id": 2, "tutorialId": 1, "name_code": "Chest", "trigger": "chest_to_home_7"},
        {"id": 3, "tutorialId": 1, "name_code": "Room", "trigger": "open_unlock_room_5"}])");
    // The value -1 is never stored: it marks the pass in which the pref is deleted instead of set
    // to 0.
    for (const int off : {0, -1}) {
        if (off < 0) {
            GamePlayerPrefs::DeleteKey(GamePlayerPrefs::SHOULD_SHOW_TUT);
        } else {
            GamePlayerPrefs::SetInt(GamePlayerPrefs::SHOULD_SHOW_TUT, off);
        }
        SCOPED_TRACE(off < 0 ? "unset" : "0");
        EXPECT_FALSE(TutorialTrigger::Trigger("unlock_feature_Loadout"));
        EXPECT_TRUE(TutorialMgr::IsTutorialOpened("Lesson")) << "tutorials off count as finished";
    }
    GamePlayerPrefs::SetInt(GamePlayerPrefs::SHOULD_SHOW_TUT, 1);

    // The trigger is made of the place the player comes from and a number: "chest" and 7 give
    // "chest_to_home_7", and an empty place matches no row.
    EXPECT_FALSE(TutorialTrigger::TriggerSceneToHome("", 7));
    // Room 5 has a tutorial, yet the pair 5 and 4 starts nothing; only 5 and 5 does.
    EXPECT_FALSE(TutorialTrigger::TriggerUnlockRoom(5, 4));
    EXPECT_TRUE(TutorialTrigger::TriggerUnlockRoom(5, 5));
    // Marks the running tutorial as finished and makes way for the next, which would be refused
    // while this one ran.
    TutorialMgr::Skip();
    EXPECT_TRUE(TutorialTrigger::TriggerSceneToHome("chest", 7));
    TutorialMgr::Skip();
    EXPECT_FALSE(TutorialTrigger::TriggerSceneToHome("chest", 7)) << "finished";
    // Asks by trigger, in any case of letters, where the manager's method of the same name asks by
    // tutorial name.
    EXPECT_TRUE(TutorialTrigger::IsTutorialOpened("CHEST_TO_HOME_7"));

    // A trigger left here waits for the home to ask for it. TriggerHome uses it up, so a second
    // call finds nothing to start.
    TutorialTrigger::pending_home_trigger = "UNLOCK_FEATURE_LOADOUT";
    EXPECT_TRUE(TutorialTrigger::TriggerHome());
    EXPECT_TRUE(TutorialTrigger::pending_home_trigger.empty());
    EXPECT_FALSE(TutorialTrigger::TriggerHome());
}

}  // namespace
