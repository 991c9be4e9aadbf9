#include "enemies/bosses/bee_bosses.h"
#include "boss_fight_fixture.h"
#include "enemies/bosses/shooting_behaviors.h"
#include "enemies/bosses/summon_behaviors.h"
#include "enemies/projectiles/e_bullet_controller.h"
#include "engine/physics/body.h"
#include "engine/time/time.h"
#include "run/core/in_game_manager.h"

namespace {

std::vector<E_BulletController*> LiveBullets() {
    std::vector<E_BulletController*> live;
    for (Node* node : InGameManager::GetEnemyBulletParent().Children())
        if (const Ref<E_BulletController> bullet = node->Get<E_BulletController>(); bullet && node->IsActive())
            live.push_back(bullet.Get());
    return live;
}

// The queen's volley lasts as long as its gun's attack (a warm-up of 0.4 s and four batches 0.35 s apart), the bee
// standing through it, then it pauses for a second; its gun homes, yet every sting flies straight.
TEST_F(BossFightTest, ABeeStandsThroughItsWholeVolleyFiringStraightThenPausesASecond) {
    auto& bee = static_cast<Act2_Bee1&>(SpawnBoss("act2_bee1"));
    ASSERT_TRUE(bee.m_CurGun && bee.m_CurGun->m_Homing);
    ASSERT_TRUE(RunUntil([&] { return bee.m_CurrentSkill.Get() == bee.m_ShootingBehavior; }, 10));
    const float started = Time::Now();
    float fastest = 0;
    int stings = 0;
    EXPECT_TRUE(RunUntil(
        [&] {
            fastest = std::max(fastest, Length(bee.m_RigidBody->Velocity()));
            for (E_BulletController* bullet : LiveBullets()) {
                EXPECT_FALSE(bullet->m_Homing);
                EXPECT_FALSE(bullet->m_TargetMove);
                ++stings;
            }
            return bee.m_CurrentSkill.Get() != bee.m_ShootingBehavior;
        },
        5));
    EXPECT_NEAR(Time::Now() - started, 0.4f + 4 * 0.35f, 0.1f);
    EXPECT_LT(fastest, 0.01f) << "it stands while it fires";
    EXPECT_GT(stings, 0);
    EXPECT_FALSE(bee.m_Attacking);
    ASSERT_EQ(bee.m_CurrentSkill.Get(), bee.m_IdleBehavior);
    const float paused = Time::Now();
    EXPECT_TRUE(RunUntil([&] { return bee.m_CurrentSkill.Get() == bee.m_MovingBehavior; }, 3));
    EXPECT_NEAR(Time::Now() - paused, 1, 0.1f);
}

// The second bee's stings burst at the end of their flight into rings of small ones; without the small template the
// volley fires nothing and still ends.
TEST_F(BossFightTest, TheSecondBeesStingsBurstIntoSmallOnesAndWithoutThemItStillEndsItsVolley) {
    auto& bee = static_cast<Act4_Bee2&>(SpawnBoss("act4_bee2"));
    ASSERT_TRUE(bee.m_SmallBulletConfig && bee.m_CurGun);
    // Short enough to burst before it reaches the hero.
    EnemyGunModel shortStings = *bee.m_CurGun;
    shortStings.m_Range = 1;
    bee.m_CurGun = MakeShared<EnemyGunModel>(shortStings);
    const float smallRange = bee.m_SmallBulletConfig->m_Range;
    bool small = false;
    EXPECT_TRUE(RunUntil(
        [&] {
            for (E_BulletController* bullet : LiveBullets()) small |= bullet->m_BulletData.m_BulletRange == smallRange;
            return small;
        },
        20));

    bee.m_SmallBulletPrefab = {};
    ASSERT_TRUE(RunUntil([&] { return bee.m_CurrentSkill.Get() == bee.m_IdleBehavior; }, 10));
    ASSERT_TRUE(RunUntil([&] { return bee.m_CurrentSkill.Get() == bee.m_ShootingBehavior; }, 10));
    RunFrames(1);
    const size_t before = LiveBullets().size();
    EXPECT_TRUE(RunUntil([&] { return bee.m_CurrentSkill.Get() == bee.m_IdleBehavior; }, 5));
    EXPECT_LE(LiveBullets().size(), before) << "nothing new flies";
    EXPECT_FALSE(bee.m_Attacking);
}

}  // namespace
