/*
 * Checks when the loading box of a shared popup goes away and which buttons of its message panel
 * close it. Each test works on the one shared instance, so its second half starts from what the
 * first half left.
 */
#include "foundation/popups/my_popup.h"

#include "engine/ui/ui_image.h"
#include "support/ui_test.h"

namespace {

using MyPopupTest = UiTest;

bool LoadingShown(MyPopup& popup) {
    return popup.m_PopupLoading->GetNode().IsActive();
}

TEST_F(MyPopupTest, ALoadingBoxWithoutAutoHideGoesAfterTenSeconds) {
    MyPopup& popup = MyPopup::getInstance();
    EXPECT_EQ(&MyPopup::getInstance(), &popup);
    // Without auto-hide the 3 s are ignored: the box is still up at 3.5 s and gone by 10.5 s.
    popup.ShowPopupLoading("Loading...", false, 3);
    RunSeconds(3.5f);
    EXPECT_TRUE(LoadingShown(popup));
    RunSeconds(7);
    EXPECT_FALSE(LoadingShown(popup));

    popup.ShowPopupLoading("Loading...", true, 3);
    RunSeconds(3.1f);
    EXPECT_FALSE(LoadingShown(popup));
}

TEST_F(MyPopupTest, FakeProgressRunsItsActionOnceWhateverTheFallbackHide) {
    MyPopup& popup = MyPopup::getInstance();
    int ended = 0;
    popup.ShowFakeProgress("Saving...", 4, false, [&] { ++ended; });
    RunSeconds(4.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(LoadingShown(popup)) << "left for the fallback hide";
    RunSeconds(6);
    EXPECT_FALSE(LoadingShown(popup));

    // Longer than the fallback hide: the box is gone by 10.1 s, yet the action must still run at
    // 12 s, and only once.
    popup.ShowFakeProgress("Saving...", 12, false, [&] { ++ended; });
    RunSeconds(10.1f);
    EXPECT_FALSE(LoadingShown(popup));
    RunSeconds(2);
    EXPECT_EQ(ended, 2);
    RunSeconds(5);
    EXPECT_EQ(ended, 2);
}

TEST_F(MyPopupTest, OnlyTheCentreButtonCloses) {
    MyPopup& popup = MyPopup::getInstance();
    std::string pressed;
    popup.ShowPopupMsg(
        "Sure?", "Leave the battle?", "Stay", [&] { pressed += "stay "; }, "Leave", [&] { pressed += "leave "; });
    RunSeconds(0.6f);
    // A message with two choices has no centre button, so neither press below closes it.
    EXPECT_FALSE(IsShown("MyPopup/BtnCenter"));
    Tap("MyPopup/BtnLeft");
    Tap("MyPopup/BtnRight");
    EXPECT_EQ(pressed, "stay leave ");
    EXPECT_TRUE(IsShown("PanelMessage"));

    popup.ShowPopupMsg("Done", "Saved.", [&] { pressed += "ok"; });
    RunSeconds(0.6f);
    EXPECT_EQ(TextOf("PanelMessage/Title"), "Done");
    Tap("MyPopup/BtnCenter");
    EXPECT_EQ(pressed, "stay leave ok");
    RunFrames();
    EXPECT_FALSE(IsShown("PanelMessage"));
}

}  // namespace
