/*
 * Shows the hint, the tutorial dialog, the second mask and the rules popup in turn, and checks
 * what they say, how long they stay and what is left of them afterwards. Time is run in short
 * steps to look on both sides of a delay.
 */
#include <gtest/gtest.h>

#include "data/save/account.h"
#include "data/save/db_player.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_guide_text.h"
#include "foundation/popups/toast.h"
#include "home/tutorial/popup_tutorial_dialog.h"
#include "home/tutorial/popup_tutorial_mask2.h"
#include "run/popups/tutorial/guide_text.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

using GuideWidgetsTest = WithUi<DataTest>;

TEST_F(GuideWidgetsTest, AHintWithoutDurationStaysUntilHiddenAndOneWithADurationGoesByItself) {
    GuideText* guide = GuideText::getInstance();
    ASSERT_TRUE(guide);
    // A duration of 0 means no limit, so the hint is still there after five seconds. This form
    // with one text fills MsgSingle and leaves Msg hidden, while the form below fills Title and
    // Msg.
    guide->ShowGuide("Room cleared!", 0);
    RunSeconds(5);
    EXPECT_EQ(TextOf("GuideText/MsgSingle"), "Room cleared!");
    EXPECT_FALSE(IsShown("GuideText/Msg")) << "one line without a message";
    guide->ForceHideGuideText();
    EXPECT_FALSE(IsShown("GuideText"));

    guide->ShowGuide("Tip", "Stand in the circle", 1);
    RunSeconds(0.5f);
    EXPECT_EQ(TextOf("GuideText/Title"), "Tip");
    EXPECT_EQ(TextOf("GuideText/Msg"), "Stand in the circle");
    RunSeconds(1);
    EXPECT_FALSE(IsShown("GuideText"));
}

TEST_F(GuideWidgetsTest, TheDialogNamesThePlayerAndOffersNextAtOnce) {
    CreatePlayer();
    const Shared<DBPlayer> player = DBHelper::GetPlayer();
    player->username = "Ana";
    // The changed name is saved before the dialog is shown, so that the placeholder is replaced
    // with "Ana".
    DBHelper::SavePlayer(player);
    PopupTutorialDialog::getInstance().Show("@player_name@, follow me!", false);
    RunFrames(2);
    EXPECT_EQ(TextOf("TxtDialog"), "Ana, follow me!");
    EXPECT_TRUE(IsShown("PopupTutorialDialog/BtnNext"));
    EXPECT_FALSE(IsShown("PopupTutorialDialog/BtnSkip")) << "a line that may not be skipped waits for the skip";
    // The skip is missing after two frames and present once another 5.5 seconds have passed, so
    // even a line shown with false can be skipped in the end.
    RunSeconds(5.5f);
    EXPECT_TRUE(IsShown("PopupTutorialDialog/BtnSkip"));
}

TEST_F(GuideWidgetsTest, TheSecondMaskRemindsOnAFreshToastAndLeavesALiveOneAlone) {
    using namespace kit;
    Hud(Node::Create("Screen"), Button("BtnTarget", "Go").At(Anchor::Center));
    PopupTutorialMask2::getInstance().ShowDelay("BtnTarget", true, false, "");
    RunSeconds(0.3f);
    // The target sits in the centre, so this tap misses it and brings up the reminder.
    TapAt({20, 300});
    RunFrames(2);
    EXPECT_EQ(TextOf("Toast"), "Please follow the tutorial.");
    RunSeconds(1.5f);
    EXPECT_FALSE(IsShown("Toast"));

    // Lasts two seconds, so it is still live when the next stray tap comes a few frames later.
    Toast::getInstance().showToast("Not enough gold!", 2);
    RunFrames(2);
    TapAt({20, 300});
    RunFrames(2);
    EXPECT_EQ(TextOf("Toast"), "Not enough gold!") << "the reminder's own toast gives way to a live one";
    // Inactive objects are counted too, so a second toast that was made and then hidden would also
    // fail here.
    EXPECT_EQ(FindAllOfType<Toast>(Inactive::Include).size(), 1u);
}

TEST_F(GuideWidgetsTest, TheRulesGoForGoodThroughTheirCloseButtonOrTheBackKey) {
    for (const bool byKey : {false, true}) {
        // The second round asks for the instance after the first popup was removed, so
        // getInstance() has to give a working popup again.
        PopupGuideText::getInstance().Show("Climb as high as you can.");
        RunSeconds(0.5f);
        EXPECT_EQ(TextOf("PopupGuideText/TxtGuide"), "Climb as high as you can.");
        byKey ? PressKey(Key::Escape) : Tap("PopupGuideText/BtnClose");
        RunSeconds(0.5f);
        EXPECT_TRUE(FindAllOfType<PopupGuideText>(Inactive::Include).empty()) << "removed, not hidden; key " << byKey;
    }
}

}  // namespace
