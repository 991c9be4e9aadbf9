/*
 * Checks the black curtain that covers a scene change: when it counts as fading, who opens it, and
 * that it fills a screen wider than the phone shape. The first test loads a small registered scene
 * without an automatic fade, then opens the curtain by hand with FadeOut. The second closes it on
 * a tablet-sized screen and measures the drawing.
 */
#include "foundation/popups/popup_transition.h"

#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_space.h"
#include "support/ui_test.h"

namespace {

using PopupTransitionTest = UiTest;

TEST_F(PopupTransitionTest, TheCurtainStaysClosedUntilAskedToOpen) {
    Templates::Register("Scenes/Tests/Arena", [](Node& root) { root.AddChild("ArenaFloor"); });
    PopupTransition& curtain = PopupTransition::getInstance();
    // Both callbacks raise this one counter, so a final value of 1 shows that only the one given
    // to FadeOut ran.
    int opened = 0;
    curtain.LoadScene("Tests/Arena", false, [&] { ++opened; });
    EXPECT_FALSE(PopupTransition::IS_FADING());
    ASSERT_TRUE(RunUntil([] { return Scenes::Current() == "Tests/Arena"; }, 5));
    EXPECT_TRUE(PopupTransition::IS_FADING());
    RunSeconds(2);
    EXPECT_TRUE(curtain.IsShowing()) << "still closed over the loaded scene";
    EXPECT_TRUE(curtain.m_BlackPanel->IsActive());

    curtain.FadeOut([&] { ++opened; });
    EXPECT_FALSE(curtain.m_BlackPanel->IsActive());
    RunSeconds(1);
    EXPECT_FALSE(PopupTransition::IS_FADING());
    EXPECT_FALSE(curtain.IsShowing());
    EXPECT_EQ(opened, 1) << "the load's own callback waits for an automatic fade";
}

// The drawing is made for phones; on a tablet it grows until no edge of the screen shows past it.
TEST_F(PopupTransitionTest, TheCurtainCoversAWideScreen) {
    Screen::SetSize(1536, 2048);
    PopupTransition& curtain = PopupTransition::getInstance();
    curtain.FadeIn({});
    RunSeconds(1);
    const Rect drawn = Ui::ScreenRect(*curtain.m_Curtain);
    const Rect screen = Screen::Bounds();
    // Both rectangles are axis-aligned, so holding two opposite corners means holding the whole
    // screen.
    EXPECT_TRUE(drawn.Contains(screen.min) && drawn.Contains(screen.max));
    Screen::SetSize(640, 1136);
}

}  // namespace
