/*
 * Fires tracers, lasers, a test ball, heavy bullets and a beam in a simulated scene, then checks
 * their geometry, the health they take and when they return to the pool. Two small templates are
 * registered here, so that the tests can spawn a tracer and a heavy bullet by path. The other
 * objects are put together inside their tests, with just the parts the case needs. Timing matters
 * throughout: frames are run after the targets are placed and again after the shot, before
 * anything is measured.
 */
#include "combat/effects/lines.h"
#include "combat/skills/beam_controller.h"
#include "combat/skills/bouncing_bullet.h"
#include "combat/skills/bullet_line.h"
#include "combat/skills/laser_beam_controller.h"
#include "combat/skills/mega_bullet_controller.h"
#include "enemies/hazards/shootable_object_controller.h"
#include "enemies/units/enemy_controller.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/pool.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"
#include "skill_fixture.h"

namespace {

constexpr const char* kTracer = "Tests/Skills/Tracer";
constexpr const char* kMegaBullet = "Tests/Skills/MegaBullet";

// The tracer needs a line with both end points assigned, because the test reads the drawn length
// from the positions of those two nodes.
void BuildTracer(BulletLine& tracer) {
    LineController& line = tracer.GetNode().AddChild("Line").Add<LineController>();
    line.m_PointStart = tracer.GetNode().AddChild("Start");
    line.m_PointEnd = tracer.GetNode().AddChild("End");
    tracer.m_LineController = line;
}
GV_TEMPLATE(kTracer, BuildTracer);

// The bullet sits on the hero's bullet layer with a kinematic body, which moves by its velocity
// and is not pushed by what it meets. Its collider is a trigger, so it reports overlaps and passes
// through, which piercing depends on.
void BuildMegaBullet(MegaBulletController& bullet) {
    bullet.GetNode().SetLayer(Layers::HeroBullet);
    bullet.GetNode().Add<Body>(BodyType::Kinematic);
    bullet.m_Collider = bullet.GetNode().Add<CircleCollider>(0.2f, Collider::Trigger);
}
GV_TEMPLATE(kMegaBullet, BuildMegaBullet);

class BeamsAndLinesTest : public SkillTest {
protected:
    // The hero stands well below the line y = 0 along which targets are placed and shots travel.
    BeamsAndLinesTest() { Spawn({0, -8}); }

    // Counts the copies of a template now out of the pool: 1 while a shot is live, 0 once it has
    // gone back. The path must name a registered template, because the result of the lookup is
    // dereferenced.
    static int Out(const char* path) { return Pool::SpawnedCount(*Templates::Find(path)); }
};

TEST_F(BeamsAndLinesTest, ATracerDrawsItsLengthAlongItsSideAndGoesBackSoon) {
    const Ref<BulletLine> tracer = BulletLine::Spawn(Prefab<BulletLine>::Load(kTracer), {2, 1}, MoveDirect::Left);
    ASSERT_TRUE(tracer);
    EXPECT_EQ(tracer->m_LineController->m_PointStart->Position(), Vec2(2, 1));
    // From x = 2 leftwards to x = -8 is a length of 10. The test passes no length, so this is the
    // tracer's own.
    EXPECT_EQ(tracer->m_LineController->m_PointEnd->Position(), Vec2(-8, 1));
    RunSeconds(0.05f);
    EXPECT_EQ(Out(kTracer), 1);
    RunSeconds(0.1f);
    EXPECT_EQ(Out(kTracer), 0);
}

TEST_F(BeamsAndLinesTest, ALaserWithoutItsEndGlowShowsItsLineButMovesNoGlow) {
    Node& node = Node::Create("Laser");
    LaserBeamController& laser = node.Add<LaserBeamController>();
    laser.beam = node.AddChild("Line").Add<LineRenderer>();
    laser.beamStart = node.AddChild("Start").Add<ParticleSystem>(ParticleSettings{});
    // Called by hand, and it has to come after beam is assigned, because it hides the line until
    // StartBeam shows it.
    laser.OnCreate();
    EXPECT_FALSE(laser.beam->GetNode().IsActiveSelf());
    laser.StartBeam({1, 1}, {4, 1});
    EXPECT_TRUE(laser.beam->GetNode().IsActiveSelf());
    // The start glow exists and the beam starts at (1, 1), yet the glow stays at the origin: with
    // one glow missing, neither is placed.
    EXPECT_EQ(laser.beamStart->Position(), Vec2(0, 0)) << "no end glow, nothing moved";
    ASSERT_EQ(laser.beam->Points().size(), 2u);
    EXPECT_EQ(laser.beam->Points()[1], Vec2(4, 1));
}

TEST_F(BeamsAndLinesTest, TheTestBallTurnsItsArmWhileAKeyIsHeldAndShootsAlongIt) {
    Node& node = Node::Create("Ball");
    BouncingBullet& ball = node.Add<BouncingBullet>();
    ball.m_Rigibody = node.Add<Body>(BodyType::Kinematic);
    ball.m_ShotDirCenter = Node::Create("Pivot");
    ball.m_ShotDirObj = ball.m_ShotDirCenter->AddChild("Tip", {1, 0});
    RunFrames(1);
    Input::FeedKey(Key::X, true);
    // Holding X for 18 frames turns the pivot by -90 degrees, which comes to 5 degrees a frame.
    RunFrames(18);
    Input::FeedKey(Key::X, false);
    RunFrames(1);
    EXPECT_NEAR(ball.m_ShotDirCenter->Rotation(), -90, 1e-3f);
    Input::FeedKey(Key::C, true);
    RunFrames(3);
    Input::FeedKey(Key::C, false);
    EXPECT_NEAR(ball.m_Rigibody->Velocity().x, 0, 1e-3f);
    // The tip lies at (1, 0) from the pivot, so after the turn the arm points straight down and
    // the whole shot speed of 15 goes into negative y.
    EXPECT_NEAR(ball.m_Rigibody->Velocity().y, -15, 1e-3f);
}

TEST_F(BeamsAndLinesTest, AHeavyBulletFliesAtLeastItsSpeedAndStrikesOnlyItsPierce) {
    std::vector<Ref<EnemyController>> enemies;
    for (const float x : {2.0f, 4.0f, 6.0f}) enemies.emplace_back(Enemy({x, 0}));
    RunFrames(2);
    MegaBulletController& bullet = *Prefab<MegaBulletController>::Load(kMegaBullet).Spawn({0, 0.3f});
    bullet.m_Speed = 8;
    bullet.m_Pierce = 2;
    bullet.m_Range = 10;
    bullet.StartMove(MoveDirect::Right);
    // StartMove raises the 8 set above to the minimum of 20. The range of 10 then takes 0.5
    // seconds, so the bullet is still out at 0.4 and gone at 0.6.
    EXPECT_FLOAT_EQ(bullet.m_Speed, 20);
    RunSeconds(0.4f);
    EXPECT_EQ(Out(kMegaBullet), 1) << "10 units at 20 take half a second";
    RunSeconds(0.2f);
    EXPECT_EQ(Out(kMegaBullet), 0);
    // Each strike takes 100 from 1000. The pierce of 2 is used up on the enemies at x = 2 and x =
    // 4, so the one at x = 6 keeps its health although the bullet flies past it.
    EXPECT_FLOAT_EQ(enemies[0]->m_HP, 900);
    EXPECT_FLOAT_EQ(enemies[1]->m_HP, 900);
    EXPECT_FLOAT_EQ(enemies[2]->m_HP, 1000) << "past its pierce it hurts nobody";
    EXPECT_FLOAT_EQ(Hero().m_HeroDataCurrent->m_HP, 1000) << "never the hero outside a versus run";
}

TEST_F(BeamsAndLinesTest, AHeavyBulletWearsDownTheCratesInItsWay) {
    ItemBoxController& sturdy =
        Prefab<ItemBoxController>::Load(ItemBoxController::kPath).Instantiate({.position = Vec2{3, 0}});
    ItemBoxController& weak =
        Prefab<ItemBoxController>::Load(ItemBoxController::kPath).Instantiate({.position = Vec2{6, 0}});
    weak.m_HP = 50;
    RunFrames(2);
    MegaBulletController& bullet = *Prefab<MegaBulletController>::Load(kMegaBullet).Spawn({0, 0.3f});
    // A pierce of 1 would end at the first crate if crates counted. The second one, at x = 6, is
    // still broken.
    bullet.m_Pierce = 1;
    bullet.m_Range = 10;
    bullet.StartMove(MoveDirect::Right);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(sturdy.m_HP, 300 - bullet.m_Dam);
    EXPECT_LE(weak.m_HP, 0) << "crates are no enemies: they take nothing from its pierce";
    EXPECT_FALSE(weak.m_Collider->GetNode().IsActive());
}

TEST_F(BeamsAndLinesTest, ABeamStopsAtAWallAndKeepsItsWayWithoutAHero) {
    Node& wall = Node::Create("Wall");
    wall.SetLayer(Layers::Ground);
    wall.SetPosition({3, 0});
    // The box is 0.5 wide around x = 3, so the face towards the beam is at 3 - 0.25 = 2.75, which
    // is where the line has to end. The enemy at x = 5 stands behind it.
    wall.Add<BoxCollider>(Vec2{0.5f, 4});
    EnemyController& behind = Enemy({5, -0.45f});
    RunFrames(2);
    Node& node = Node::Create("Beam");
    BeamController& beam = node.Add<BeamController>();
    beam.line = node.Add<LineRenderer>();
    RunFrames(1);
    beam.SetDirect(MoveDirect::Left);
    // No hero is assigned to the beam, so its direction comes from these calls alone; the last one
    // wins and has to survive the shooting.
    beam.SetDirect(MoveDirect::Right);
    beam.StartShoot();
    RunSeconds(0.5f);
    ASSERT_EQ(beam.line->Points().size(), 2u);
    EXPECT_NEAR(beam.line->Points()[1].x, 2.75f, 1e-3f) << "the wall's near face";
    EXPECT_FLOAT_EQ(behind.m_HP, 1000);
    EXPECT_EQ(beam.direct, MoveDirect::Right);

    // The beam is still shooting here. Taking the wall away is enough for a later cast to reach
    // the enemy, so the beam's length is not fixed when shooting starts.
    wall.SetActive(false);
    RunFrames(2);
    EXPECT_LT(behind.m_HP, 1000) << "with the wall gone, each cast hurts it";
    beam.EndShoot();
    EXPECT_FALSE(beam.isShooting);
}

}  // namespace
