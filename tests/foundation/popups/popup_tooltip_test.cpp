/*
 * Checks how the tooltip note is taken away, how its box is kept off the left edge, and that both
 * tooltip classes share one instance. The dismissal tests put a single button on a page, run
 * frames so that it can be found, open the note over it and then feed pointer or key events. Fed
 * input shows its effect only after frames have run, so the order is feed, run, check. The last
 * two tests need no page and work on the shared instance directly.
 */
#include "foundation/popups/popup_tooltip.h"

#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "foundation/kit/kit.h"
#include "support/ui_test.h"

namespace {

using PopupTooltipTest = UiTest;

TEST_F(PopupTooltipTest, AnyTouchTakesItAway) {
    kit::Page(Node::Create("Page"), kit::Button("BtnItem", "Sword"));
    RunFrames();
    // Held as a Ref because the tooltip is gone by the end of the test, and the last check reads
    // that Ref as false.
    Ref<PopupTooltip> tooltip = PopupTooltip::getInstance();
    tooltip->ShowInfo("A fine blade.", Shown("BtnItem"));
    RunFrames();
    EXPECT_EQ(TextOf("Info"), "A fine blade.");
    // The press lands on the note itself, which must not shield it from being dismissed.
    Input::FeedPointerDown(Ui::ScreenRect(Shown("Info")).Center());
    RunFrames();
    EXPECT_FALSE(IsShown("Info")) << "in the frame the touch begins, on the note too";
    Input::FeedPointerUp({0, 0});
    RunFrames();
    EXPECT_FALSE(tooltip);
}

// A keyboard player, who lit the icon with the arrows and pressed Enter, takes the note away with the next key.
TEST_F(PopupTooltipTest, AnyKeyTakesItAwayAndSoDoesATapWithinOneFrame) {
    kit::Page(Node::Create("Page"), kit::Button("BtnItem", "Sword"));
    RunFrames();
    for (const Key key : {Key::Enter, Key::Space, Key::Escape, Key::Left, Key::Right}) {
        // The instance is fetched again in each round, since a dismissed tooltip may be gone, as
        // the test above shows.
        PopupTooltip::getInstance().ShowInfo("A fine blade.", Shown("BtnItem"));
        RunFrames(2);
        ASSERT_TRUE(IsShown("Info"));
        PressKey(key);
        EXPECT_FALSE(IsShown("Info")) << KeyName(key);
    }
    PopupTooltip::getInstance().ShowInfo("A fine blade.", Shown("BtnItem"));
    RunFrames(2);
    // Press and release are both fed before a frame runs, so by the time the tooltip looks, the
    // pointer is already up again.
    Input::FeedPointerDown({0, 0});
    Input::FeedPointerUp({0, 0});
    RunFrames();
    EXPECT_FALSE(IsShown("Info")) << "a click quicker than a frame";
}

// A quick mouse presses and lets go within one frame: the click that opens the note leaves it shown, the next one
// takes it away.
TEST_F(PopupTooltipTest, AClickWithinOneFrameOpensItAndTheNextTakesItAway) {
    kit::Page(Node::Create("Page"), kit::Button("BtnItem", "Sword"));
    RunFrames();
    // The note opens from inside the click handler, so the tooltip appears while the very click
    // that made it is still being handled.
    Shown("BtnItem").Get<UiButton>()->m_OnClick.Add(
        &Shown("BtnItem"), [&] { PopupTooltip::getInstance().ShowInfo("A fine blade.", Shown("BtnItem")); });
    const Vec2 item = Ui::ScreenRect(Shown("BtnItem")).Center();
    Input::FeedPointerDown(item);
    Input::FeedPointerUp(item);
    RunFrames(3);
    ASSERT_TRUE(IsShown("Info")) << "the opening click";
    Input::FeedPointerDown({0, 0});
    Input::FeedPointerUp({0, 0});
    RunFrames();
    EXPECT_FALSE(IsShown("Info")) << "the next click";
}

TEST_F(PopupTooltipTest, TheBoxStaysInsideTheLeftEdge) {
    PopupTooltip& tooltip = PopupTooltip::getInstance();
    // Switched off so that the box stays where the test puts it until AdjustPosition is called by
    // hand.
    tooltip.m_AutoAdjustPos = false;
    tooltip.ShowInfo("Near the edge", Vec2{0, 0});
    RunFrames();
    const Rect before = Ui::ScreenRect(*tooltip.itemInfo);
    // Pixels per interface unit, taken from the box's width in both measures, so that the expected
    // margins hold at any screen size.
    const float pixelsPerUnit = before.Size().x / UiRect::Of(*tooltip.itemInfo).Width();
    // Shifts the box so that its left edge lands 3 units from the screen's edge. With the edge at
    // 40 px and 2 px to a unit, it moves left by 40 - 6 = 34 px and ends at 6 px.
    tooltip.itemInfo->SetPosition(Ui::ScreenToPosition(
        *tooltip.itemInfo, Ui::ToScreen(*tooltip.itemInfo).Point({0, 0}) - Vec2{before.min.x - 3 * pixelsPerUnit, 0}));
    EXPECT_NEAR(Ui::ScreenRect(*tooltip.itemInfo).min.x / pixelsPerUnit, 3, 0.01f);
    tooltip.AdjustPosition();
    EXPECT_NEAR(Ui::ScreenRect(*tooltip.itemInfo).min.x / pixelsPerUnit, 5, 0.01f) << "moved right by 2 units";
    // At 5 units the box is far enough in, so adjusting again must not make it creep further
    // right.
    tooltip.AdjustPosition();
    EXPECT_NEAR(Ui::ScreenRect(*tooltip.itemInfo).min.x / pixelsPerUnit, 5, 0.01f);
}

TEST_F(PopupTooltipTest, EitherKindIsTheOneTooltip) {
    PopupTooltip& horizontal = PopupTooltip::getInstance();
    EXPECT_EQ(&PopupTooltipVertical::getInstance(), &horizontal);
    // Removing the popup frees the shared place, so the next class asked creates its own kind. The
    // old reference is not used after this.
    horizontal.RemovePopup();
    PopupTooltip& vertical = PopupTooltipVertical::getInstance();
    EXPECT_NE(dynamic_cast<PopupTooltipVertical*>(&vertical), nullptr);
    EXPECT_EQ(&PopupTooltip::getInstance(), &vertical);
}

}  // namespace
