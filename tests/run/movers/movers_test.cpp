/*
 * Runs small moving parts on bare scene nodes: a jump shadow, a line, a ring, a turner, a fitted
 * camera and a scrolling strip. The tests set public fields, then run frames or call the
 * component's own method, and compare positions and sizes with worked numbers. Steps that depend
 * on the frame loop need RunFrames or RunSeconds before the check. The screen size is shared
 * state, so the camera test puts it back when it ends.
 */
#include "combat/effects/lines.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "run/movers/followers.h"
#include "run/movers/screen_fitting.h"
#include "support/engine_test.h"

namespace {

class MoversTest : public EngineTest {};

TEST_F(MoversTest, AShadowShrinksUnderAJumpButNeverBelowItsFloor) {
    Node& target = Node::Create("Jumper");
    FollowedShadow& shadow = Node::Create("Shadow").Add<FollowedShadow>();
    shadow.m_Target = target;
    // Height 2.5 halves the shadow, 4 reaches the floor of 0.3, and a target below the ground
    // leaves it at full size instead of growing it.
    for (const auto [height, scale] : {std::pair{2.5f, 0.5f}, {4.0f, 0.3f}, {-1.0f, 1.0f}}) {
        target.SetPosition({3, height});
        RunFrames(1);
        EXPECT_NEAR(shadow.GetNode().LocalScale().x, scale, 1e-5f) << height;
        EXPECT_EQ(shadow.Position(), Vec2(3, 0));
    }
}

TEST_F(MoversTest, LinesRingsAndTurnsTakeTheirShapes) {
    Node& line = Node::Create("Line");
    LineController& controller = line.Add<LineController>();
    line.Add<LineRenderer>();
    controller.m_PointStart = Node::Create("Start");
    controller.m_PointEnd = Node::Create("End", nullptr);
    controller.m_PointEnd->SetPosition({1, 0});
    // The end point is 1 unit from the start but the line must reach 10, so in this mode the end
    // gives the direction and not the length.
    controller.m_CastByLength = true;
    RunFrames(2);
    const std::vector<Vec2> ends = line.Require<LineRenderer>().Points();
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[1], Vec2(10, 0));

    DrawCircle& circle = Node::Create("Ring").Add<DrawCircle>();
    // Four segments need five points, because the first is repeated to close the ring.
    circle.m_NumSegments = 4;
    circle.m_Radius = 2;
    circle.DoRenderer();
    const std::vector<Vec2> ring = circle.GetNode().Require<LineRenderer>().Points();
    const Vec2 expected[] = {{2, 0}, {0, 2}, {-2, 0}, {0, -2}, {2, 0}};
    ASSERT_EQ(ring.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(Distance(ring[i], expected[i]), 0, 1e-5f) << i;

    RotateToTarget& turner = Node::Create("Turner").Add<RotateToTarget>();
    turner.m_Target = Node::Create("Below");
    turner.m_Target->SetPosition({0, -3});
    turner.FixedUpdate();  // one step points it straight at the target, however far it has to turn
    EXPECT_NEAR(turner.GetNode().Rotation(), -90, 1e-3f);
}

TEST_F(MoversTest, AFittedCameraKeepsTheWidthOnTallScreensAndTheHeightOnWideOnes) {
    struct Case {
        int width, height;
        bool keepsWidth;
        float seenWidth, seenHeight;
    };
    // The side not kept follows from the aspect ratio: 19.438 * 1080 / 2340 = 8.971, and 15.975 *
    // 1536 / 2048 = 11.981.
    for (const Case c : {Case{1080, 2340, true, 8.971467f, 19.438f}, Case{1536, 2048, false, 11.981f, 15.975f},
                         Case{1080, 1920, true, 8.971467f, 15.949f}}) {
        Screen::SetSize(c.width, c.height);
        Node& node = Node::Create("FitCamera");
        FitCamera& fit = node.Add<FitCamera>();
        fit.cam = node.Add<Camera>();
        fit.SetupCameraSize();
        EXPECT_EQ(fit.IsKeepWidth, c.keepsWidth) << c.width << "x" << c.height;
        EXPECT_NEAR(fit.widthToBeSeen, c.seenWidth, 0.01f);
        EXPECT_NEAR(fit.heightToBeSeen, c.seenHeight, 0.01f);
        EXPECT_NEAR(fit.cam->Width(), c.seenWidth, 0.01f);
        node.DestroyNow();
    }
    // The size is static and would otherwise carry over into later tests.
    Screen::SetSize(Screen::kDesignWidth, Screen::kDesignHeight);
}

TEST_F(MoversTest, AScrollingPieceComesBackBehindTheLastOne) {
    Node& strip = Node::Create("Strip");
    Node& first = strip.AddChild("Piece", {200, 0});
    first.Add<SpriteRenderer>("Fx/Disc", 0);
    ScrollBG& scroll = strip.Add<ScrollBG>();
    scroll.m_Instance0 = first;
    scroll.m_LeftPos = 0;
    scroll.OnCreate();  // again, now that it has its piece; it starts rolling with the first frame
    // The last of the three starts at 400; when the first reaches the left after 13.3 s, the last has moved 200.
    RunSeconds(13.4f);
    // At 15 units a second the first piece needs 13.33 s for its 200 units. It then goes 100, one
    // piece's spacing, behind the last one at 200, and rolls on for the short rest of the time.
    EXPECT_NEAR(first.Position().x, 300 - 15 * 0.1f, 1);
    EXPECT_EQ(scroll.m_LastInstance.Get(), &first);
}

}  // namespace
