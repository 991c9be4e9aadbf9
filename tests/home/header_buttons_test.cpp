/*
 * Checks that the header works on its own, with no home screen opened: its mail button leads to
 * the mailbox online and offline, and its gold counter reports its place on the screen. The
 * fixture shows the header and lets it settle before a test taps or measures it.
 */
#include <gtest/gtest.h>

#include "engine/core/services.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_space.h"
#include "foundation/time/my_time_manager.h"
#include "home/header/ui_header.h"
#include "platform/device.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

// The header over a screen other than home, as the equipment and the event screens show it.
class HeaderButtonsTest : public WithUi<ShippedDataTest> {
protected:
    HeaderButtonsTest() {
        CreatePlayer();
        UIHeader::getInstance().Show();
        RunSeconds(0.2f);
    }
};

TEST_F(HeaderButtonsTest, TheMailButtonOpensTheMailboxWithoutTheHome) {
    Tap("UIHeader/BtnMail");
    RunSeconds(0.5f);
    EXPECT_TRUE(IsShown("PopupMailbox"));
}

TEST_F(HeaderButtonsTest, OfflineTheMailButtonOpensTheMailsKeptOnTheDevice) {
    Services::Get<Device>().m_IsOnline = false;
    // Setting the device offline is followed by a pause and a return, after which the time manager
    // must count as not synced. The assertion below stops the test if it still does, since the tap
    // would then not cover the offline case.
    MyTimeManager::getInstance().OnApplicationPause(true);
    MyTimeManager::getInstance().OnApplicationPause(false);
    ASSERT_FALSE(MyTimeManager::IsSynced());
    Tap("UIHeader/BtnMail");
    RunSeconds(0.5f);
    EXPECT_TRUE(IsShown("PopupMailbox"));
    EXPECT_FALSE(IsShown("PopupMessage")) << "no word of a missing connection";
}

TEST_F(HeaderButtonsTest, TheGoldsPositionIsWhereItsCounterLiesOnTheScreen) {
    UIHeader& header = UIHeader::getInstance();
    const Rect gold = Ui::ScreenRect(header.m_LbGold->GetNode());
    // The position is the minimum corner of the counter's screen rectangle, not its centre.
    EXPECT_EQ(header.GetGoldPosition(), gold.min);
    EXPECT_GT(gold.min.x, Ui::ScreenRect(*header.m_PanelStamina).max.x) << "right of the stamina";
}

}  // namespace
