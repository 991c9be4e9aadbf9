/*
 * Follows a failed answer from its code to the words and the popup that the player sees, and on to
 * the callback that may run once the popup is left. The popup tests show an error, let it settle,
 * press a control and settle again before they check what ran. The last test does the same for a
 * feature that waits for the network.
 */
#include "backend/errors/error_mgr.h"
#include "backend/errors/internet_helper.h"
#include "platform/device.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

class ErrorMgrTest : public WithUi<DataTest> {
protected:
    // Checks and taps come after this wait, since a popup may still be opening or closing right
    // after the call or tap that causes it.
    void Settle() { RunSeconds(0.6f); }
    static BaseResponse Failed(int code, RewardType resourceType = RewardType::gold) {
        return {.error_code = code, .gold_need = 40, .ruby_need = 5, .resourceType = resourceType};
    }
};

TEST_F(ErrorMgrTest, EveryCodeHasWordsAndAnUnknownOneShowsItsNumber) {
    EXPECT_EQ(ErrorMgr::getErrorCodeString(-1),
              "The server did not answer. Please check your connection and try again.");
    EXPECT_EQ(ErrorMgr::getErrorCodeString(1803), "Not enough stamina.");
    EXPECT_EQ(ErrorMgr::getErrorCodeString(4242), "4242");
}

// Code 3002 stands in the table twice because the resource decides: with rune the shortage popup
// opens, with gold the plain message does, and its button runs the follow-up.
TEST_F(ErrorMgrTest, AShortBalanceOpensItsTopUpAndOtherCodesTheirMessage) {
    struct Case {
        int code;
        RewardType resource;
        std::string opens;  // the popup, and the control that moves on from it
        std::string press;
        std::string shown;  // the message, for the codes that have one
        int followed;
    };
    // The gold top-up reports the choice instead, the ruby top-up follows up once the player goes to the shop, and the
    // shortage popup has a way on of its own.
    for (const Case& c :
         {Case{508, RewardType::gold, "PopupBuyGold", "PopupBuyGold/BtnClose", "", 0},
          Case{509, RewardType::gold, "PopupBuyRuby", "PopupBuyRuby/BtnShop", "", 1},
          Case{3002, RewardType::rune, "PopupNotEnoughResource", "PopupNotEnoughResource/BtnClose", "", 0},
          Case{3002, RewardType::gold, "PopupMessage", "PopupMessage/BtnMiddle", "Not enough runes.", 1},
          Case{27, RewardType::gold, "PopupMessage", "PopupMessage/BtnMiddle",
               "That name is taken, or nothing is left of it without its hidden characters and tags. Please choose "
               "another.",
               1}}) {
        const BaseResponse failed = Failed(c.code, c.resource);
        // Starts at nought for each case and is read after the popup has gone, so a follow-up that
        // runs on closing is counted too.
        int followed = 0;
        ErrorMgr::ShowError(&failed, [&] { ++followed; });
        Settle();
        EXPECT_TRUE(IsShown(c.opens)) << c.code;
        if (!c.shown.empty()) EXPECT_EQ(TextOf("PopupMessage/Paragraph"), c.shown) << c.code;
        Tap(c.press);
        Settle();
        // The way to the shop opens the ruby shop.
        if (IsShown("PopupShopInstant/BtnClose")) Tap("PopupShopInstant/BtnClose");
        Settle();
        EXPECT_FALSE(IsShown(c.opens)) << c.code;
        EXPECT_EQ(followed, c.followed) << c.code;
    }
}

TEST_F(ErrorMgrTest, AFollowUpRunsOnceEvenWhenAnotherMessageComesAfterIt) {
    const BaseResponse failed = Failed(27);
    int followed = 0;
    ErrorMgr::ShowError(&failed, [&] { ++followed; });
    Settle();
    Tap("PopupMessage/BtnMiddle");
    Settle();
    // Shown without a follow-up of its own. If the earlier callback were still tied to the button,
    // the next tap would bring the count to 2.
    ErrorMgr::ShowErrorCode(1803);
    Settle();
    EXPECT_EQ(TextOf("PopupMessage/Paragraph"), "Not enough stamina.");
    Tap("PopupMessage/BtnMiddle");
    Settle();
    EXPECT_EQ(followed, 1);
}

TEST_F(ErrorMgrTest, NoRecordShowsTheCodeOfNoAnswer) {
    ErrorMgr::ShowError(nullptr);
    Settle();
    EXPECT_EQ(TextOf("PopupMessage/Title"), "NOTICE");
    EXPECT_EQ(TextOf("PopupMessage/Paragraph"), ErrorMgr::getErrorCodeString(-1));
}

// Code 3 gives a single middle button, and neither callback runs. Code 2 and a missing record both
// give Exit and Retry.
TEST_F(ErrorMgrTest, ASignedOutPlayerGetsNoRetryAndTheirOkRunsNothing) {
    std::string pressed;
    const BaseResponse signedOut = Failed(3);
    ErrorMgr::ShowWithRetry(&signedOut, [&] { pressed += "retry "; }, [&] { pressed += "exit "; });
    Settle();
    EXPECT_TRUE(IsShown("PopupMessage/BtnMiddle"));
    Tap("PopupMessage/BtnMiddle");
    Settle();
    EXPECT_EQ(pressed, "");

    const BaseResponse serverError = Failed(2);
    // The cast gives both entries one type; with a bare nullptr the type of the braced list could
    // not be deduced.
    for (const BaseResponse* failure : {static_cast<const BaseResponse*>(nullptr), &serverError}) {
        ErrorMgr::ShowWithRetry(failure, [&] { pressed += "retry "; }, [&] { pressed += "exit "; });
        Settle();
        EXPECT_EQ(TextOf("PopupMessage/BtnLeft"), "Exit");
        EXPECT_EQ(TextOf("PopupMessage/BtnRight"), "Retry");
        Tap("PopupMessage/BtnRight");
        Settle();
    }
    // One word from each of the two passes. An exit, or a callback that ran twice, would show in
    // the text.
    EXPECT_EQ(pressed, "retry retry ");
}

TEST_F(ErrorMgrTest, AFeatureThatNeedsTheNetworkWaitsForItUnlessSwitchedOff) {
    Device& device = Services::Get<Device>();
    device.m_IsOnline = false;
    EXPECT_FALSE(InternetHelper::CanPlayWithNoInternet("endless_require_internet"));

    Node& screen = Node::Create("Screen");
    InternetHelper& helper = screen.Add<InternetHelper>();
    int continued = 0;
    helper.Init(2, [&] { ++continued; });
    helper.CheckInternet();
    Settle();
    EXPECT_TRUE(IsShown("PopupMessage/BtnMiddle"));
    // The device is still offline, so this press does not get the player past the message: after
    // the wait it is shown and the callback has not run.
    Tap("PopupMessage/BtnMiddle");
    RunSeconds(1.5f);
    EXPECT_EQ(continued, 0);
    EXPECT_TRUE(IsShown("PopupMessage"));

    device.m_IsOnline = true;
    // The message is still up from the offline check, and pressing it now that the device is
    // online lets the callback run, once.
    Tap("PopupMessage/BtnMiddle");
    RunSeconds(1.5f);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(IsShown("PopupMessage"));
}

}  // namespace
