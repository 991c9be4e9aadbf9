/*
 * Runs a story mission behind a loaded camera and darkness prefab and checks what the scene does
 * around the hero. The first test turns the darkness on through the mission's flag, expects it to
 * track the hero, and then ends it through the scarecrow's poison. The second respawns the hero
 * out of view and expects the scene to set the old camera settings aside, change the camera for
 * the chase and later put its damping back.
 */
#include "data/catalogue/worlds/room_model.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/prefab.h"
#include "rules/field/camera/my_camera_2d_follow.h"
#include "run/movers/followers.h"
#include "run/run_scene_fixture.h"
#include "support/screenshot.h"

namespace {

// A story run seen through the shipped run camera, 10 units wide at the origin.
class DarknessRespawnTest : public RunSceneTest {
protected:
    DarknessRespawnTest() {
        m_Rig = Prefab<GameCameraController>::Load("Prefabs/GamePlay/GameCamera").Instantiate();
        m_Rig->SetCameraProperties(CameraProperty{.m_CameraWidth = 10, .m_MinHeight = 0, .m_Damping = 0.2f}, true, 0);
        m_Scene->m_CameraController = m_Rig;
        m_Scene->m_BlackoutEffect =
            Prefab<TargetFollower>::Load(InGameBase::kDarknessTemplate).Instantiate({.parent = &m_Scene->GetNode()});
        // Hidden from the start, so the daylight check finds it inactive unless SetBlackout turns
        // it on.
        m_Scene->m_BlackoutEffect->SetActive(false);
        StartStoryRun(1);
        RunFrames(1);
    }
    Ref<GameCameraController> m_Rig;
};

TEST_F(DarknessRespawnTest, ADarkMissionHidesAllButTheHerosSurroundingsWhereverTheHeroGoes) {
    HeroController& hero = MakeHero({3, 1});
    m_Scene->SetBlackout();
    EXPECT_FALSE(m_Scene->m_BlackoutEffect->IsActive()) << "a mission in daylight";

    m_Scene->m_CurMission->m_IsBlackout = true;
    m_Scene->SetBlackout();
    ASSERT_TRUE(m_Scene->m_BlackoutEffect->IsActive());
    // The hero moves after the darkness is on, so matching positions show that it follows instead
    // of being placed once.
    hero.GetNode().SetPosition({-2, 4});
    RunFrames(2);
    EXPECT_EQ(m_Scene->m_BlackoutEffect->GetNode().Position(), Vec2(-2, 4));
    // Something to see by, and something lurking further off.
    Node::Create("Ground").Add<SpriteRenderer>("Maps/Downtown/Ground", -100).SetTiled({30, 30});
    hero.GetNode().Add<SpriteRenderer>("Heroes/Knight", 100);
    Node::Create("Lurker", nullptr).Add<SpriteRenderer>("Enemies/act1_boar3", 100).GetNode().SetPosition({-4.5f, 6});
    m_Rig->GetNode().SetPosition({-2, 4});
    RunFrames(1);
    Screenshot("darkness");

    m_Scene->m_CurMission->m_IsBlackout = false;
    m_Scene->DoScarecrowPoisonOn(false);
    EXPECT_TRUE(m_Scene->m_BlackoutEffect->IsActive()) << "the scarecrow's poison darkens too";
    m_Scene->DoScarecrowPoisonOff(false);
    EXPECT_FALSE(m_Scene->m_BlackoutEffect->IsActive());
}

TEST_F(DarknessRespawnTest, AHeroBackOffScreenIsFollowedBrisklyAndTheCameraThenSettles) {
    HeroController& hero = MakeHero({1, 1});
    m_Scene->OnHeroRespawn();
    EXPECT_FALSE(m_Scene->m_CurCamProps) << "a hero in view needs nothing";

    // A view 10 units wide at the origin ends at x 5, so 40 is well outside it, and -6 lies below
    // the camera's minimum height of 0.
    hero.GetNode().SetPosition({40, -6});
    m_Scene->OnHeroRespawn();
    ASSERT_TRUE(m_Scene->m_CurCamProps);
    EXPECT_EQ(m_Scene->m_CurCamProps->m_Damping, 0.2f);
    EXPECT_EQ(m_Rig->m_TargetFollow.Get(), &hero.GetNode());
    EXPECT_EQ(m_Rig->m_CamProps.m_MinHeight, -6) << "the camera may go down to the hero";
    EXPECT_EQ(m_Rig->m_CameraFollow->m_Damping, 0.5f);
    RunSeconds(3);  // the one-second countdown, then a second and a half of play
    // The two waits make 2.5 seconds, so by 3 the damping of 0.2 kept at the respawn is back.
    EXPECT_EQ(m_Rig->m_CameraFollow->m_Damping, 0.2f);
}

}  // namespace
