#include "enemies/bosses/flower_bosses.h"
#include "boss_fight_fixture.h"
#include "enemies/bosses/moving_behaviors.h"
#include "enemies/bosses/shooting_behaviors.h"
#include "enemies/bosses/summon_behaviors.h"
#include "enemies/projectiles/e_bullet_controller.h"
#include "engine/scene/pool.h"
#include "foundation/world/tags.h"

namespace {

// A boomerang thrown into open space flies on; one that meets a wall comes back to the flower and ends at its hit
// box. The throw itself is three plays, one volley each.
TEST_F(BossFightTest, AFlowersBoomerangComesBackOffAWall) {
    Node& wall = Node::Create("Rock");
    wall.SetPosition({6, 5});
    wall.SetTag(GameTag::GROUND);
    wall.SetLayer(Layers::Ground);
    wall.Add<BoxCollider>(Vec2{1, 6}, Collider::Solid);
    auto& flower = static_cast<Act5_Flower3&>(SpawnBoss("act5_flower3"));
    flower.GetNode().SetPosition({0, 5});
    flower.SpawnBullet(flower.GetFirePoint(), {1, 0});
    flower.SpawnBullet(flower.GetFirePoint(), {-1, 0});
    std::vector<Ref<E_BulletController>> thrown = FindAllOfType<E_BulletController>();
    ASSERT_EQ(thrown.size(), 2u);
    for (const Ref<E_BulletController>& bullet : thrown) EXPECT_TRUE(bullet->m_BoomerangBullet);
    const Ref<E_BulletController> toWall = thrown[0]->m_MoveDirect.x > 0 ? thrown[0] : thrown[1];
    const Ref<E_BulletController> toOpen = thrown[0]->m_MoveDirect.x > 0 ? thrown[1] : thrown[0];
    float nearest = 1e9f;
    bool returned = false;
    (void)RunUntil(
        [&] {
            if (toWall->IS_ALIVE && toWall->m_ReturnSequence) {
                returned = true;
                nearest = std::min(nearest, Distance(toWall->Position(), flower.m_HitBox->Position()));
            }
            return returned && !toWall->IS_ALIVE;
        },
        6);
    EXPECT_TRUE(returned) << "the wall turned it back";
    EXPECT_FALSE(toWall->IS_ALIVE);
    EXPECT_LT(nearest, 0.75f) << "it ended at the flower";
    EXPECT_FALSE(toOpen->m_ReturnSequence) << "nothing turned the other back";

    int volleys = 0;
    flower.m_ShootingBehavior->OnShootProjectile = [&volleys] { ++volleys; };
    if (flower.m_CurrentSkill) flower.m_CurrentSkill->IS_ACTIVE = false;
    flower.SwitchBehavior(*flower.m_ShootingBehavior, false, 0);
    ASSERT_TRUE(RunUntil([&] { return !flower.m_ShootingBehavior->IS_ACTIVE; }, 5));
    EXPECT_EQ(volleys, 3);
}

// The side volley fires the side gun's bullets and leaves the aim re-aiming at each batch until a choice of the main
// gun clears it; the rooted flower never moves from where it grew.
TEST_F(BossFightTest, AFlowersSideVolleyFiresItsOwnGunAndKeepsItsAim) {
    m_Hero->GetNode().SetPosition({0, -12});  // beyond the reach of every bullet, so that all of them are counted
    auto& flower = static_cast<Act5_Flower4&>(SpawnBoss("act5_flower4"));
    ASSERT_TRUE(flower.m_SideBulletConfig && flower.m_SideBulletPrefab);
    ASSERT_TRUE(RunUntil([&] { return flower.m_CurrentSkill.Get() == flower.m_SideShootingBehavior; }, 60));
    EXPECT_TRUE(flower.m_AimOnFire);
    ASSERT_TRUE(RunUntil([&] { return !flower.m_Attacking && !flower.m_SideShootingBehavior->IS_ACTIVE; }, 5));
    EXPECT_EQ(Pool::SpawnedCount(*flower.m_SideBulletPrefab.Source()),
              flower.m_SideBulletConfig->m_BulletsPerShot * flower.m_SideBulletConfig->m_BatchCount);
    ASSERT_TRUE(RunUntil([&] { return flower.m_CurrentSkill.Get() != flower.m_SideShootingBehavior; }, 2));
    EXPECT_TRUE(flower.m_AimOnFire) << "until the main gun is chosen";
    ASSERT_TRUE(RunUntil([&] { return flower.m_CurrentSkill.Get() == flower.m_ShootingBehavior; }, 60));
    EXPECT_FALSE(flower.m_AimOnFire);

    EXPECT_TRUE(flower.DoHitted(Hit(1e7f, 31)));
    ASSERT_TRUE(RunUntil([&] { return !flower.IsActive(); }, 5));
    auto& rooted = static_cast<Act6_Flower5&>(SpawnBoss("act6_flower5"));
    const Vec2 grew = rooted.Position();
    RunSeconds(20);
    EXPECT_LT(Distance(rooted.Position(), grew), 0.01f);
}

}  // namespace
