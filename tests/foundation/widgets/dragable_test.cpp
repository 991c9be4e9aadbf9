#include "foundation/widgets/dragable_ui.h"

#include "engine/ui/ui_space.h"
#include "foundation/kit/kit.h"
#include "support/ui_test.h"

using namespace kit;

namespace {

// A 100 x 100 panel on a 640 x 1136 page, whose positions run from the middle: the edges are at ±320 and ±568.
class DragableTest : public UiTest {
protected:
    DragableTest() {
        Node& area = Node::Create("Area");
        Hud(area, View("Area").Cover().Add(View("Knob").Size(100).With<DragableUI>().Into(m_Panel)));
        m_Panel->m_OnClick = [this] { ++m_Taps; };
        RunFrames();
    }

    Vec2 Place() { return m_Panel->GetRect().AnchoredPosition(); }
    Vec2 OnScreen() { return Ui::ScreenRect(m_Panel->GetNode()).Center(); }

    Ref<DragableUI> m_Panel;
    int m_Taps = 0;
};

TEST_F(DragableTest, LetGoItGlidesToTheNearestEdgeAndTopOrBottomWinATie) {
    const struct {
        Vec2 drop, rest;
    } cases[] = {
        {{-250, 100}, {-270, 100}},  // the left edge is nearest
        {{200, -530}, {200, -518}},  // the bottom
        {{250, 498}, {250, 518}},    // as near to the right as to the top: the top
        {{300, 900}, {270, 518}},    // dragged past a corner: held inside
    };
    for (const auto& c : cases) {
        const Vec2 screenMiddle = Ui::ScreenRect(m_Panel->GetNode().Parent()->Require<UiRect>().GetNode()).Center();
        Drag(OnScreen(), screenMiddle + c.drop, 8);
        RunSeconds(0.2f);
        EXPECT_NE(Place(), c.rest) << "it glides, over a quarter of a second";
        RunSeconds(0.1f);
        EXPECT_NEAR(Place().x, c.rest.x, 0.01f) << c.drop.x << "," << c.drop.y;
        EXPECT_NEAR(Place().y, c.rest.y, 0.01f) << c.drop.x << "," << c.drop.y;
    }
    EXPECT_EQ(m_Taps, 0);
}

TEST_F(DragableTest, OnlyATapThatIsNoDragCountsAsATap) {
    TapAt(OnScreen());
    EXPECT_EQ(m_Taps, 1);
    // A drag that comes back to where it started ends on the panel, and still is no tap.
    const Vec2 start = OnScreen();
    Input::FeedPointerDown(start);
    RunFrames();
    for (const Vec2 point : {start + Vec2{60, 0}, start}) {
        Input::FeedPointerMove(point);
        RunFrames();
    }
    Input::FeedPointerUp(start);
    RunFrames();
    EXPECT_EQ(m_Taps, 1);
}

}  // namespace
