/*
 * Checks that the scroll view comes to rest on one of its items, whether a call, a slow finger or
 * a fling moved it. The fixture lays out five cards in a row and collects in m_Settled the numbers
 * that m_OnEndScroll reports. IsDynamicMode is true while the view scrolls freely and false while
 * it glides to an item, so the tests use it to see when settling begins.
 */
#include "foundation/widgets/dynamic_scroll_view.h"

#include "engine/ui/ui_scroll.h"
#include "engine/ui/ui_space.h"
#include "foundation/kit/kit.h"
#include "support/ui_test.h"

using namespace kit;

namespace {

class DynamicScrollTest : public UiTest {
protected:
    DynamicScrollTest() {
        const auto card = [](int i) { return Panel(Text(fmt::format("Card {}", i + 1))).Size(240, 160); };
        Page(Node::Create("Page"),
             ScrollRow(Times(5, card)).Width(400).Height(200).With<DynamicScrollView>().Into(m_View));
        m_View->m_OnEndScroll = [this](int number) { m_Settled.push_back(number); };
        RunFrames();
    }

    Vec2 Middle() { return Ui::ScreenRect(m_View->GetNode()).Center(); }
    UiScroll& Scroll() { return *m_View->scrollRect; }

    Ref<DynamicScrollView> m_View;
    std::vector<int> m_Settled;
};

TEST_F(DynamicScrollTest, SnappingToAnItemGlidesToItsShareOfTheWayAndReportsItsNumber) {
    // Items count from 0 but reported numbers from 1, so item 2 is reported as 3. Five items leave
    // four gaps, which puts item 2 at 2/4 of the way.
    m_View->ScrollToItem(2);
    EXPECT_FALSE(m_View->IsDynamicMode());
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(Scroll().HorizontalPosition(), 0.5f);
    EXPECT_THAT(m_Settled, testing::ElementsAre(3));
    EXPECT_TRUE(m_View->IsDynamicMode());
    EXPECT_EQ(m_View->NearestItem(), 2);
}

TEST_F(DynamicScrollTest, AFingerThatStopsBeforeLettingGoSettlesOnTheItemNearestTheMiddle) {
    // The middle of the view moves from the first card's right edge to just short of the second card's middle.
    const Vec2 from = Middle() + Vec2{150, 0};
    Input::FeedPointerDown(from);
    for (int frame = 1; frame <= 20; ++frame) {
        Input::FeedPointerMove(from - Vec2{200.0f * frame / 20, 0});
        RunFrames();
    }
    // The pause lets the speed of the drag die away before release. Nothing may settle while the
    // finger is still down.
    RunFrames(20);  // held still
    EXPECT_TRUE(m_Settled.empty());
    Input::FeedPointerUp(from - Vec2{200, 0});
    RunSeconds(0.7f);
    EXPECT_THAT(m_Settled, testing::ElementsAre(2));
    EXPECT_FLOAT_EQ(Scroll().HorizontalPosition(), 0.25f);
}

TEST_F(DynamicScrollTest, AFlingSettlesOnlyOnceItHasSlowedDown) {
    Drag(Middle() + Vec2{150, 0}, Middle() - Vec2{150, 0}, 4);
    ASSERT_GE(Length(Scroll().Velocity()), m_View->minScrollSpeed);
    EXPECT_TRUE(m_View->IsDynamicMode());
    const float flung = Scroll().HorizontalPosition();

    // A frame reads the speed that the one before left.
    bool settling = false;
    // The limit of 240 frames makes a view that never settles fail the test and not hang it. The
    // speed is read before the frame runs, and settling must begin in the very frame that follows
    // a slow one, neither earlier nor later.
    for (int frame = 0; frame < 240 && !settling; ++frame) {
        const bool slow = Length(Scroll().Velocity()) < m_View->minScrollSpeed;
        RunFrames();
        settling = !m_View->IsDynamicMode();
        EXPECT_EQ(settling, slow);
    }
    ASSERT_TRUE(settling);
    RunSeconds(0.6f);
    ASSERT_EQ(m_Settled.size(), 1u);
    EXPECT_GT(Scroll().HorizontalPosition(), flung);
    // Where the fling ends is not fixed in advance, so the position is checked against the number
    // reported: 4 would mean 3/4.
    EXPECT_FLOAT_EQ(Scroll().HorizontalPosition(), (m_Settled[0] - 1) / 4.0f);
}

}  // namespace
