// The debug panel as a tester works it: the knob opens it, its buttons turn between layouts, its switches set the
// build switches, and the log console follows its switch.

#include "data/save/db_user_property.h"
#include "debug/panel/log_console.h"
#include "debug/panel/ui_test_game.h"
#include "engine/core/log.h"
#include "engine/ui/ui_space.h"
#include "engine/ui/ui_toggle.h"
#include "foundation/constants.h"
#include "foundation/singletons/singleton_object.h"
#include "foundation/util/game_utils.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

// Each test starts with a tester's save and the panel shown but folded, so those that need the
// main layout tap the knob first.
class DebugPanelTest : public WithUi<DataTest> {
protected:
    DebugPanelTest() {
        // The player is marked as a tester before the panel is first asked for.
        CreatePlayer()->data->is_tester = 1;
        UITestGame::getInstance().Show();
        RunSeconds(0.5f);
    }

    static UITestGame& Panel() { return UITestGame::getInstance(); }
    // Taps by position, at the centre of the folded panel's rectangle on the screen. The panel
    // must be folded, since Shown looks up a node that is on screen.
    void TapKnob() { TapAt(Ui::ScreenRect(Shown("PanelCollapse")).Center()); }
};

TEST_F(DebugPanelTest, TestModeIsOnExactlyWhileThePanelShowsEvenForATester) {
    EXPECT_TRUE(Constants::Get().TEST_MODE);
    EXPECT_TRUE(IsShown("PanelCollapse"));
    EXPECT_FALSE(IsShown("PanelExpand")) << "it starts folded";
    // Hiding the panel ends test mode although the save still marks a tester: the mode follows the
    // panel and not the player.
    Panel().Hide();
    RunFrames();
    EXPECT_FALSE(Constants::Get().TEST_MODE);
    EXPECT_FALSE(IsShown("PanelCollapse"));
    EXPECT_TRUE(GameUtils::IsTester()) << "the save still says so";
}

TEST_F(DebugPanelTest, TheKnobOpensTheMainLayoutAndTheBackButtonComesBackToIt) {
    TapKnob();
    // Fatal, because every tap below needs the open panel.
    ASSERT_TRUE(IsShown("PanelExpand"));
    EXPECT_FALSE(IsShown("PanelCollapse"));
    EXPECT_TRUE(IsShown("BtnGetEquipments"));
    EXPECT_FALSE(IsShown("BtnBack"));
    const struct {
        const char* button;
        LayoutTest layout;
    } cases[] = {{"BtnGameData", LayoutTest::TestGameData},
                 {"BtnLocalNoti", LayoutTest::TestLocalNoti},
                 {"BtnAds", LayoutTest::TestAd}};
    for (const auto& c : cases) {
        Tap(c.button);
        EXPECT_EQ(Panel().m_CurLayout, c.layout) << c.button;
        EXPECT_FALSE(IsShown("BtnGetEquipments")) << c.button;
        // Returns to the main layout in each round, since the button of the next case sits there.
        // BtnGetEquipments serves as the sign that the main layout is showing.
        Tap("BtnBack");
        EXPECT_EQ(Panel().m_CurLayout, LayoutTest::Main);
        EXPECT_TRUE(IsShown("BtnGetEquipments"));
    }
    Tap("BtnCollapse");
    EXPECT_FALSE(IsShown("PanelExpand"));
    EXPECT_TRUE(IsShown("PanelCollapse"));
}

TEST_F(DebugPanelTest, EachSwitchSetsItsBuildSwitchBothWays) {
    TapKnob();
    const struct {
        const char* toggle;
        // A pointer to the flag inside the switches, so one loop can read a different flag for
        // each toggle.
        bool Constants::Switches::* flag;
    } cases[] = {{"ToggleShowFPS", &Constants::Switches::SHOW_FPS},
                 {"ToggleShowLog", &Constants::Switches::SHOW_LOG},
                 {"ToggleEnableAllFeatures", &Constants::Switches::ENABLE_ALL_FEATURES},
                 {"ToggleEnableAllShopItems", &Constants::Switches::TEST_SHOP_ITEM}};
    // The first tap has to turn the flag on, so all four must start off. The second tap leaves
    // them off again for what follows.
    for (const auto& c : cases) {
        Tap(c.toggle);
        EXPECT_TRUE(Constants::Get().*c.flag) << c.toggle;
        Tap(c.toggle);
        EXPECT_FALSE(Constants::Get().*c.flag) << c.toggle;
    }
    // Set from elsewhere, a switch shows the flag the next time the panel opens.
    Constants::Get().TEST_SHOP_ITEM = true;
    Tap("BtnCollapse");
    TapKnob();
    EXPECT_TRUE(Shown("ToggleEnableAllShopItems").Require<UiToggle>().IsOn());
}

TEST_F(DebugPanelTest, TheLogConsoleShowsTheLatestLinesWhileItsSwitchIsOn) {
    TapKnob();
    // Asked through InstanceOf, which finds no console yet. Opening the panel alone does not make
    // one.
    EXPECT_FALSE(InstanceOf<DebugLogConsole>()) << "made on first need";
    Tap("ToggleShowLog");
    ASSERT_TRUE(IsShown("LbLog"));
    for (int line = 1; line <= 50; ++line) Log::Info("line {}", line);
    // The label is read after a frame, once it has had the chance to take up the new lines.
    RunFrames();
    const std::string text = TextOf("LbLog");
    EXPECT_NE(text.find("line 50"), std::string::npos);
    EXPECT_EQ(text.find("line 10\n"), std::string::npos) << "only the latest lines are kept";
    // The log stays on screen while the panel is folded, and its clear button works there.
    Tap("BtnCollapse");
    Tap("BtnClearLog");
    EXPECT_EQ(TextOf("LbLog"), "");
    TapKnob();
    Tap("ToggleShowLog");
    EXPECT_FALSE(IsShown("LbLog"));
    Log::Info("while hidden");
    // Read from the console itself, because the label is hidden. Hiding the log stops the display
    // but not the collecting.
    EXPECT_NE(InstanceOf<DebugLogConsole>()->Text().find("while hidden"), std::string::npos) << "it keeps listening";
}

TEST_F(DebugPanelTest, TheDeviceLabelTellsTheMemoryAndWhetherTheDeviceIsLow) {
    TapKnob();
    // MatchesRegex has to match the whole text, so nothing may follow True or False. The memory
    // differs between machines, so any number is accepted.
    EXPECT_THAT(TextOf("LbDeviceInfo"), testing::MatchesRegex("Device Info: \n - Ram: [0-9]+\n - Is low device: "
                                                              "(True|False)"));
}

}  // namespace
