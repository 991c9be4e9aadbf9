/*
 * Checks the geometry, rectangle, node tree and notification helpers on small scenes built on the
 * spot. Angles are in degrees, with right at 0 and up at 90. Where a result depends on frame time
 * or on nodes being removed, frames are run before it is read.
 */
#include "engine/render/screen.h"
#include "engine/ui/ui_canvas.h"
#include "foundation/events/ingame_notification_center.h"
#include "foundation/util/geometry.h"
#include "foundation/util/rect_utils.h"
#include "foundation/util/scene_utils.h"
#include "support/engine_test.h"

namespace {

using SceneHelpers = EngineTest;

TEST_F(SceneHelpers, FacingAndTiles) {
    // Up is 90 degrees, and a factor of 0.5 goes half of the way there from 0.
    EXPECT_NEAR(MyUtils::LookToTarget2D(Vec2{0, 1}, 0.5f), 45, 1e-3);
    EXPECT_NEAR(MyUtils::LookToTarget2D(Vec2{1, 0}, Vec2{0, -1}), 90, 1e-3);
    EXPECT_EQ(MyUtils::LookToTarget2D(Vec2{0, 0}, Vec2{0, 0}), 0);

    // Half of the way from 170 to -170 degrees, by the short way round.
    RunFrames();
    // The speed is scaled by the frame's time and from degrees to radians, which this argument
    // undoes to leave a factor of 0.5: 170 + 0.5 * 20 = 180. Without a frame run before, there
    // might be no frame time to scale by.
    EXPECT_NEAR(MyUtils::LookToTarget2D(FromAngle(-170), 0.5f / kFrame * kRadToDeg, 170), 180, 1e-2);
    // Rounds to the nearest tile: 2.5 goes to 3, not to the even 2, and -3.7 to -4.
    EXPECT_EQ(GameUtils::PosToTile({2.5f, -3.7f}, 1), Vec2(3, -4));
}

TEST_F(SceneHelpers, TurnsCurvesAndRectangleEdges) {
    EXPECT_NEAR(MyUtils::LookToTarget2D(Vec2{0, 1}), 90, 1e-3);
    EXPECT_EQ(MyUtils::LookToTarget2D(Vec2{0, 0}), 0);
    // From up to right is a turn of -90, cut to the limit of 30. With {0, -5} in place of {0, 5}
    // the sign turns over, and 90 stays within the limit of 180.
    EXPECT_NEAR(MyUtils::LookToTarget2D(Vec2{1, 0}, Vec2{0, 1}, {0, 5}, {0, 0}, 30), -30, 1e-3);
    EXPECT_NEAR(MyUtils::LookToTarget2D(Vec2{1, 0}, Vec2{0, 1}, {0, -5}, {0, 0}, 180), 90, 1e-3);
    EXPECT_LT(Distance(MyUtils::RotateVector2({1, 0}, 90), {0, 1}), 1e-6f);

    const Vec2 p1{0, 0}, p2{2, 4}, p3{4, 0};
    // Outside 0 to 1, t is held at the nearer end. Halfway, the middle point weighs double: (0 + 4
    // + 4, 0 + 8 + 0) / 4 = (2, 2).
    const std::pair<float, Vec2> points[] = {{-1, p1}, {0, p1}, {0.5f, (p1 + 2.0f * p2 + p3) / 4.0f}, {1, p3}, {2, p3}};
    for (const auto& [t, point] : points) EXPECT_EQ(MyUtils::Bezier(t, p1, p2, p3), point) << t;

    UiRect& rect = UiRect::Of(Node::Create("Rect"));
    rect.SetAnchoredPosition({10, 20});
    rect.SetSize({100, 50});
    // The rectangle runs from (10, 20) to (110, 70) and its corners count as inside; half a unit
    // past an edge is outside.
    for (const Vec2 inside : {Vec2{10, 20}, Vec2{110, 70}, Vec2{60, 45}}) {
        EXPECT_TRUE(MyUtils::CheckPoinInsideRectTransform(inside, rect)) << inside.x << "," << inside.y;
    }
    for (const Vec2 outside : {Vec2{110.5f, 70}, Vec2{60, 19.5f}}) {
        EXPECT_FALSE(MyUtils::CheckPoinInsideRectTransform(outside, rect)) << outside.x << "," << outside.y;
    }
}

TEST_F(SceneHelpers, EmptyingAListKeepsItsHiddenTemplate) {
    Node& list = Node::Create("List");
    list.AddChild("Template").SetActive(false);
    list.AddChild("Row").AddChild("Icon");
    MyUtils::RemoveAllChildrenObject(list);
    RunFrames();
    ASSERT_EQ(list.ChildCount(), 1);
    EXPECT_EQ(list.Child(0).Name(), "Template");

    list.Child(0).AddChild("Icon");
    // The search begins with the node itself, reaches below its children and enters hidden ones.
    // Row was removed above, so it gives null.
    EXPECT_EQ(MyUtils::FindWithName(list, "List"), &list);
    EXPECT_EQ(MyUtils::FindWithName(list, "Icon")->Parent()->Name(), "Template");
    EXPECT_FALSE(MyUtils::FindWithName(list, "Row"));
}

TEST_F(SceneHelpers, AMaskFitsItsTargetOnACanvasOfAnotherScale) {
    Screen::SetSize(1280, 2272);
    Node& home = Node::Create("Home");
    home.Add<UiCanvas>();
    UiRect& button = UiRect::Of(home.AddChild("Button"));
    button.SetPivot({0, 1});
    button.SetSize({100, 40});
    button.SetAnchoredPosition({-320, 568});
    button.GetNode().SetLocalScale(1.5f);

    Node& tutorial = Node::Create("Tutorial");
    tutorial.Add<UiCanvas>().SetDesignSize({1280, 2272});
    UiRect& mask = UiRect::Of(tutorial.AddChild("Mask"));
    mask.Stretch();
    MyUtils::FitTo(mask, button);

    // The button's 100 by 40 grows by its own scale of 1.5 and by the 2 of Home's canvas on this
    // screen, which makes 300 by 120 pixels. Tutorial is designed at the screen's size, so the
    // mask has to reach the same area in other units, and from the top left corner, where min is
    // zero.
    const Rect area = MyUtils::RectTransformToScreenSpace(mask);
    EXPECT_LT(Length(area.min), 0.01f);
    EXPECT_LT(Distance(area.max, {300, 120}), 0.01f);
}

TEST_F(SceneHelpers, TheRunsHubCallsObserversInOrderUntilTheyLeave) {
    IngameNotificationCenter& hub = IngameNotificationCenter::DefaultCenter();
    Node& first = Node::Create("First");
    Node& second = Node::Create("Second");
    std::string heard;
    hub.AddObserver("Hit", first, [&](const MessageData&) {
        heard += "1";
        // Leaving in the middle of a delivery must not cost the next observer its call: the first
        // post adds "12", the second "2", and the third nothing, as the second node is destroyed
        // by then.
        hub.RemoveObserver("Hit", first);
    });
    hub.AddObserver("Hit", second, [&](const MessageData&) { heard += "2"; });
    hub.PostNotification("Hit");
    hub.PostNotification("Hit");
    second.DestroyNow();
    hub.PostNotification("Hit");
    EXPECT_EQ(heard, "122");
}

}  // namespace
