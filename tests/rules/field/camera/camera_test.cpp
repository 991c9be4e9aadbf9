/*
 * Drives the game camera through its settings, zoom, view tests, target following and shake,
 * letting frames or seconds run where the effect takes time. The controller holds the view size
 * and passes following and shaking on to separate parts, which the tests read directly to see what
 * arrived there. Zoom and follow checks look at the camera both during and after a move, since the
 * end value alone would not show how it got there.
 */
#include "data/config/game_config_manager.h"
#include "engine/render/screen.h"
#include "engine/scene/prefab.h"
#include "foundation/text/game_setting.h"
#include "rules/field/camera/camera_control.h"
#include "rules/field/camera/game_camera_controller.h"
#include "rules/field/camera/my_camera_2d_follow.h"
#include "support/data_test.h"

namespace {

class CameraTest : public ShippedDataTest {
protected:
    // The camera is built from its prefab, so its follow and shake parts are the ones wired there.
    // One frame runs before a test body starts.
    CameraTest() {
        m_Camera = Prefab<GameCameraController>::Load("Prefabs/GamePlay/GameCamera").Instantiate();
        m_Target = Node::Create("Target");
        RunFrames(1);
    }

    GameCameraController& Camera() { return *m_Camera; }
    MyCamera2DFollow& Follow() { return *m_Camera->m_CameraFollow; }

    Ref<GameCameraController> m_Camera;
    Ref<Node> m_Target;
};

TEST_F(CameraTest, SettingsHoldTheWidthBetweenTheConfiguredBounds) {
    // The bounds in force are 2 and 42: 50 is cut to 42, while 1 and 0 are raised to 2. The height
    // follows from the applied width, not the asked one.
    for (const auto [asked, applied] : {std::pair{50.0f, 42.0f}, {1.0f, 2.0f}, {0.0f, 2.0f}, {12.0f, 12.0f}}) {
        Camera().SetCameraProperties(CameraProperty{.m_CameraWidth = asked}, true, 5);
        EXPECT_EQ(Camera().m_WidthToView, applied) << asked;
        EXPECT_NEAR(Camera().m_HeightToView, applied * Screen::Height() / Screen::Width(), 1e-3f);
    }
    // A copy is kept: the caller's record may change afterwards.
    CameraProperty props{.m_CameraWidth = 9, .m_Damping = 0.4f};
    Camera().SetCameraProperties(props, true, 0);
    props.m_CameraWidth = 30;
    EXPECT_EQ(Camera().m_CamProps.m_CameraWidth, 9);
    EXPECT_EQ(Follow().m_Damping, 0.4f);
}

TEST_F(CameraTest, AZoomStepsOnRealTimeEvenWhilePaused) {
    Camera().SetCameraSize(10, 0);
    // With the scale at 0, a zoom driven by scaled time would stay at 10. The scale belongs to
    // Time and not to this camera, so it is put back at the end.
    Time::SetScale(0);
    Camera().SetCameraSize(12, 5);
    RunSeconds(0.2f);
    EXPECT_GT(Camera().m_WidthToView, 10);
    EXPECT_LT(Camera().m_WidthToView, 12);
    RunSeconds(0.4f);
    EXPECT_EQ(Camera().m_WidthToView, 12);
    Time::SetScale(1);
}

TEST_F(CameraTest, ItTellsPointsInsideAndOutsideItsView) {
    Camera().m_IsKeepWidth = false;
    Camera().m_WidthToView = 20;
    Camera().m_HeightToView = 30;
    Camera().SetupCamera();
    Camera().SetPosition({10, 5});
    struct Case {
        Vec2 point;
        bool inside;
        int horizontal, vertical;
    };
    // Centred on (10, 5), a view of 20 by 30 spans x from 0 to 20 and y from -10 to 20, and a
    // point on the edge counts as inside. The side codes are 1 for left or below, 2 for right or
    // above, and 0 for within.
    for (const Case c :
         {Case{{10, 5}, true, 0, 0}, Case{{0, 5}, true, 0, 0}, Case{{-0.1f, 5}, false, 1, 0},
          Case{{20.1f, 5}, false, 2, 0}, Case{{10, 20.1f}, false, 0, 2}, Case{{10, -10.1f}, false, 0, 1}}) {
        EXPECT_EQ(Camera().CheckPointInsideCamera(c.point), c.inside) << c.point.x << "," << c.point.y;
        EXPECT_EQ(Camera().CheckPointOutsideCameraHorizontal(c.point), c.horizontal);
        EXPECT_EQ(Camera().CheckPointOutsideCameraVertical(c.point), c.vertical);
    }
    // The second argument narrows the view: 1 shuts out x = 0 but still admits x = 0.5.
    EXPECT_FALSE(Camera().CheckPointInsideCamera({0, 5}, 1));
    EXPECT_TRUE(Camera().CheckPointInsideCamera({0.5f, 5}, 1));
    // The view box was sized with the view, and the screen test widens it by a margin.
    EXPECT_TRUE(Camera().CheckPointInsideScreen({-1, 5}, 1.5f));
    EXPECT_FALSE(Camera().CheckPointInsideScreen({-1, 5}, 0.5f));
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(Camera().CheckPointInsideCamera(Camera().GetPosInsideCamera()));
}

TEST_F(CameraTest, ItFollowsItsTargetAndHoldsStillInsideTheDeadZone) {
    Follow().m_CamW = 10;
    Camera().SetCameraProperties(CameraProperty{.m_CameraWidth = 10, .m_Damping = 0.1f, .m_DeltaX = 0.2f}, true, 0);
    Camera().StartFollow(*m_Target);
    m_Target->SetPosition({6, -4});
    ASSERT_TRUE(RunUntil([&] { return Follow().m_FollowXDone && Follow().m_FollowYDone; }, 5));
    RunSeconds(1);
    const Vec2 settled = Camera().Position();
    EXPECT_NEAR(settled.x, 6, 0.1f);
    EXPECT_NEAR(settled.y, -4, 0.1f);

    // Offsets are taken from where the camera came to rest, as it may stop up to 0.1 short of the
    // target. A width of 10 and a delta of 0.2 give a zone 2 wide, 1 to each side: 0.9 leaves the
    // camera still, 1.0 sets it moving.
    m_Target->SetPosition(settled + Vec2{0.9f, 0});
    RunSeconds(1);
    EXPECT_EQ(Camera().Position().x, settled.x);
    m_Target->SetPosition(settled + Vec2{1.0f, 0});
    RunSeconds(1);
    EXPECT_NEAR(Camera().Position().x, settled.x + 1, 0.05f);
    // From then on it follows the slightest step until the next settings.
    m_Target->SetPosition(m_Target->Position() + Vec2{0.3f, 0});
    RunSeconds(1);
    EXPECT_NEAR(Camera().Position().x, settled.x + 1.3f, 0.05f);
}

TEST_F(CameraTest, AShakeVisitsItsPointsAndComesBackToRest) {
    GameSetting::getInstance().SHAKE_CAM = false;
    Camera().ShakeCam(0.5f, 3, 20);
    EXPECT_FALSE(Camera().IsShaking());
    GameSetting::getInstance().SHAKE_CAM = true;
    Camera().ShakeCam(0.5f, 3, 20);
    EXPECT_TRUE(Camera().IsShaking());
    const Node& shaken = Camera().m_CamShake->GetNode();
    bool moved = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The shake ends at the rest position, so any movement has to be noted while it runs.
            moved = moved || shaken.LocalPosition() != Vec2{0, 0};
            return !Camera().IsShaking();
        },
        3));
    EXPECT_TRUE(moved);
    EXPECT_EQ(shaken.LocalPosition(), Vec2(0, 0));
    EXPECT_FALSE(Camera().m_CamShake->IsEnabled());
    GameSetting::getInstance().SHAKE_CAM = false;
}

}  // namespace
