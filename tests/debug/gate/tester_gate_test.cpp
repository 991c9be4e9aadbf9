// The tester gate on the settings' version label, and the gift code's way in: only a tester gets the panel.

#include "data/config/build_configs.h"
#include "data/save/db_user_property.h"
#include "debug/gate/check_is_tester_controller.h"
#include "debug/gate/ui_test.h"
#include "debug/panel/ui_test_game.h"
#include "foundation/constants.h"
#include "home/giftcode/popup_gift_code.h"
#include "home/settings/popup_settings.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

// Starts from a new player. A test that needs a tester sets the flag on the save before it opens
// the settings.
class TesterGateTest : public WithUi<DataTest> {
protected:
    TesterGateTest() : m_Save(CreatePlayer()) {}

    void OpenSettings() {
        PopupSettings::ShowSettings(false);
        RunSeconds(0.5f);
    }
    // True for a panel that exists and is unfolded. A folded panel counts as not shown.
    static bool PanelShown() { return InstanceOf<UITestGame>() && IsShown("PanelExpand"); }

    Shared<DBGameData> m_Save;
};

TEST_F(TesterGateTest, APlayerWhoIsNoTesterTapsTheVersionInVain) {
    OpenSettings();
    Tap("LbAppVersion");
    RunSeconds(0.5f);
    EXPECT_FALSE(InstanceOf<UITestGame>()) << "no panel is even made";
    EXPECT_FALSE(Constants::Get().CHEAT_MODE);
    EXPECT_FALSE(Constants::Get().TEST_MODE);
    // The tap of a player who is no tester does not even start the timer that resets the click
    // count.
    EXPECT_FALSE(Shown("LbAppVersion").Require<CheckIsTesterController>().IsInvoking("ResetCountClick"));
}

TEST_F(TesterGateTest, EachTapOfATesterOpensOrClosesThePanelAndCheatModeStays) {
    m_Save->data->is_tester = 1;
    OpenSettings();
    Tap("LbAppVersion");
    RunSeconds(0.5f);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(Constants::Get().TEST_MODE);
    EXPECT_TRUE(Constants::Get().CHEAT_MODE);
    EXPECT_TRUE(IsShown("BtnGetEquipments")) << "on its main layout";

    // Folding leaves the panel active, so the next tap on the version closes it instead of opening
    // it again.
    Tap("BtnCollapse");
    Tap("LbAppVersion");
    EXPECT_FALSE(InstanceOf<UITestGame>()->IsActive());
    EXPECT_FALSE(Constants::Get().TEST_MODE);
    EXPECT_TRUE(Constants::Get().CHEAT_MODE) << "for the rest of the app's life";
    // Just past the reset delay, so the count of taps is back at 0.
    RunSeconds(CheckIsTesterController::kCountReset + 0.1f);
    EXPECT_EQ(Shown("LbAppVersion").Require<CheckIsTesterController>().m_CountClickAva, 0);
}

TEST_F(TesterGateTest, TheTesterCodeOpensThePanelFromItsMessage) {
    // The code is put into the configuration before it is typed, and the two texts have to match.
    BuildConfigs::NullableInstance()->TESTER_CODE = "Tester-7";
    PopupGiftCode::getInstance().Show();
    RunSeconds(0.5f);
    Tap("TxtCode");
    Type("Tester-7");
    Tap("BtnRedeem");
    RunSeconds(0.5f);
    // Redeeming brings up a message only. The panel waits for the button on that message.
    EXPECT_FALSE(InstanceOf<UITestGame>()) << "not before the message's button";
    Tap("PopupMessage/BtnMiddle");
    RunSeconds(0.5f);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(Constants::Get().TEST_MODE);
}

TEST_F(TesterGateTest, ATestMarkerShowsItsObjectOnlyInTestModeAsItWasMade) {
    Node& before = Node::Create("Before");
    before.Add<UITest>();
    // Raised after the first marker was added but before any frame runs. That the first object
    // still stays hidden shows that the mode counts at the moment the marker is added, not at the
    // next frame.
    Constants::Get().TEST_MODE = true;
    Node& after = Node::Create("After");
    after.Add<UITest>();
    RunFrames();
    EXPECT_FALSE(before.IsActiveSelf());
    EXPECT_TRUE(after.IsActiveSelf());
}

}  // namespace
