#include <gtest/gtest.h>

#include "data/save/account.h"
#include "data/save/db_player.h"
#include "home/tutorial/guide_text.h"
#include "home/tutorial/popup_tutorial_dialog.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

using GuideWidgetsTest = WithUi<DataTest>;

TEST_F(GuideWidgetsTest, AHintWithoutDurationStaysUntilHiddenAndOneWithADurationGoesByItself) {
    GuideText* guide = GuideText::getInstance();
    ASSERT_TRUE(guide);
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
    DBHelper::SavePlayer(player);
    PopupTutorialDialog::getInstance().Show("@player_name@, follow me!", false);
    RunFrames(2);
    EXPECT_EQ(TextOf("TxtDialog"), "Ana, follow me!");
    EXPECT_TRUE(IsShown("PopupTutorialDialog/BtnNext"));
    EXPECT_FALSE(IsShown("PopupTutorialDialog/BtnSkip")) << "a line that may not be skipped waits for the skip";
    RunSeconds(5.5f);
    EXPECT_TRUE(IsShown("PopupTutorialDialog/BtnSkip"));
}

}  // namespace
