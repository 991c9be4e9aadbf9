/*
 * Covers ground that moves, ice that melts, blocks that crush, and how objects settle on a floor
 * or take their facing from their node. Each test builds its objects from map prefabs or bare
 * nodes, lets the simulation run, and then reads positions and flags. Timing is checked from both
 * sides where it matters: still moving just before the due moment, finished just after it.
 */
#include <gtest/gtest.h>

#include "../traps/trap_fixture.h"
#include "enemies/hazards/platforms.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/enemy_placement.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/prefab.h"
#include "foundation/world/layers.h"

namespace {

class PlatformsTest : public TrapTest {
protected:
    template <class T>
    T& Make(const char* name, Vec2 at) {
        return Prefab<T>::Load(fmt::format("LevelDesign/MapObjects/{}", name)).Instantiate({.position = at});
    }
    EnemyController& Orc(Vec2 at) {
        // Speed 0 keeps the orc from walking into or away from a block, so that contact is left to
        // the block and the test.
        const Ref<EnemyController> orc = PlaceEnemy(Prefab<>::Load("Prefabs/GamePlay/Characters/Enemy/act1_orc1"), at,
                                                    {.hp = 500, .dmgMelee = 10, .moveSpeed = 0});
        EXPECT_TRUE(orc);
        RunSeconds(1);
        return *orc;
    }
};

TEST_F(PlatformsTest, GroundMovesToAHeightAtItsPaceAndStopsForGood) {
    MovableGround& ground = Make<MovableGround>("MovableGround", {5, 0});
    // A difference of 0.1 in height is too small to start a move.
    ground.StartMove({5, 0.1f}, 0.8f);
    EXPECT_FALSE(ground.m_IsMoving) << "nearly the same height";
    ground.StartMove({5, 4}, 0.8f);
    EXPECT_TRUE(ground.m_IsMoving);
    // 4 units at 0.8 a second take 5 s, so the ground is still under way at 4.9 s and has until
    // 5.1 s to stop.
    RunSeconds(4.9f);
    EXPECT_TRUE(ground.m_IsMoving);
    ASSERT_TRUE(RunUntil([&] { return !ground.m_IsMoving; }, 0.2f)) << "four units take five seconds";
    EXPECT_NEAR(ground.Position().y, 4, 1e-3f);

    // The cycle sinks it after its stable time; once stopped, nothing of it comes back.
    MovableGround& cycling = Make<MovableGround>("MovableGround", {-5, 0});
    cycling.StartMove(1, 1, MoveType::AutoMove);
    RunSeconds(1.5f);
    EXPECT_TRUE(cycling.m_IsMoving);
    EXPECT_LT(cycling.Position().y, 0);
    cycling.StopMove();
    const float stopped = cycling.Position().y;
    // The stop came in mid-sink; the long wait gives any step of the cycle still pending the time
    // to move the ground again.
    RunSeconds(25);
    EXPECT_FALSE(cycling.m_IsMoving);
    EXPECT_FLOAT_EQ(cycling.Position().y, stopped);
}

TEST_F(PlatformsTest, IceBreaksOnceUnderTheHeroAndMeltsAway) {
    StepOff();
    IcePlatform& ice = Make<IcePlatform>("IcePlatform", {3, 0});
    RunFrames(3);
    EXPECT_TRUE(ice.IS_ACTIVE);
    Hero().SetPosition({3, 0});
    RunFrames(4);
    EXPECT_FALSE(ice.IS_ACTIVE);
    EXPECT_FALSE(ice.m_Collider->IsEnabled()) << "so that it breaks once";
    // Breaking and vanishing are two stages: the ice is already broken here, but its node stays
    // until the melting is over.
    EXPECT_TRUE(ice.IsActive());
    ASSERT_TRUE(RunUntil([&] { return !ice.IsActive(); }, 2.2f));
}

TEST_F(PlatformsTest, ABlockCrushesEnemiesWhileItMovesOrBearsTheHero) {
    struct Case {
        Vec2 velocity;
        float spin;
        bool heroOnIt;
        bool crushes;
    };
    // Each row has at most one cause, be it movement, spin or the hero's weight, so a crush can be
    // laid to that cause. The sign of the spin counts: 30 crushes, -30 does not.
    const Case cases[] = {
        {{0, 0}, 0, false, false},   {{1, 0}, 0, false, true}, {{0, 0}, 30, false, true},
        {{0, 0}, -30, false, false}, {{0, 0}, 0, true, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} {} {} {}", each.velocity.x, each.spin, each.heroOnIt, each.crushes));
        StepOff();
        DestructBlock& block = Make<DestructBlock>("DestructBlock", {0, 6});
        if (each.heroOnIt) {
            // Standing on it: the two overlap, and neither pushes the other.
            block.m_Collider->Ignore(*Hero().GetNode().Get<Collider>());
            Hero().SetPosition({0, 6});
        }
        RunFrames(2);
        block.m_RigidBody->SetVelocity(each.velocity);
        block.m_RigidBody->SetAngularVelocity(each.spin);
        // The rule is asked first, before there is an orc; the contact below then shows that the
        // block acts on it.
        EXPECT_EQ(block.CanKillEnemy(), each.crushes);
        EnemyController& orc = Orc({1.2f, 6});
        // Orc lets a second pass before it returns, with the block already in motion; the orc is
        // then brought closer, and three frames decide.
        orc.SetPosition({0.6f, 6});
        RunFrames(3);
        EXPECT_EQ(!orc.IS_ALIVE, each.crushes);
        // The next row puts its block in the same place, so both this block and an orc that was
        // spared have to go first.
        block.GetNode().DestroyNow();
        if (orc.IS_ALIVE) orc.DoDie(1000, DamType::Bullet, false);
        RunSeconds(1);
    }
}

TEST_F(PlatformsTest, ThingsComeDownOntoTheFloorBelowAndAPlaneKnowsItsFacing) {
    Node& floor = Node::Create("Floor");
    floor.SetLayer(Layers::Ground);
    floor.SetPosition({8, -1});
    // The floor reaches from x = 6 to 10 and its top lies at -1 + 0.5 / 2 = -0.75, where the ice
    // at x = 8 must come to rest. The one at x = 20 is past its edge.
    floor.Add<BoxCollider>(Vec2{4, 0.5f});
    IcePlatform& ice = Make<IcePlatform>("IcePlatform", {8, 1});
    ice.SetPositionToFloor();
    EXPECT_NEAR(ice.Position().y, -0.75f, 1e-3f);
    IcePlatform& far = Make<IcePlatform>("IcePlatform", {20, 1});
    far.SetPositionToFloor();
    EXPECT_FLOAT_EQ(far.Position().y, 1) << "nothing below it";

    Node& tilted = Node::Create("Plane");
    tilted.SetRotation(90);
    // A quarter turn carries up, (0, 1), to (-1, 0). The node is turned before the plane is added
    // because the normal is read straight from Add.
    EXPECT_NEAR(Length(tilted.Add<ReflexPlane>().m_Normal - Vec2{-1, 0}), 0, 1e-5f);
}

}  // namespace
