#include "bullet_fixture.h"
#include "enemies/projectiles/aoe_enemy_dam_fx.h"
#include "enemies/projectiles/zombie_bullet_controller.h"
#include "engine/animation/rig.h"

namespace {

class TweenedBulletTest : public BulletTest {
protected:
    static Ref<ZombieBulletController> Tweened(Vec2 at, float damage, float range = 6, float speed = 6) {
        const Ref<ZombieBulletController> bullet =
            Prefab<ZombieBulletController>::Load("Prefabs/Gameplay/Characters/Enemy/EnemyBullet/ZombieBullet")
                .Spawn(at);
        bullet->SetData({.m_BulletSpeed = speed, .m_BulletRange = range, .m_Dam = damage});
        return bullet;
    }

    static Ref<AOEEnemyDamFX> Blast() {
        const Ref<AOEEnemyDamFX> blast =
            Prefab<AOEEnemyDamFX>::Load("Prefabs/Gameplay/Characters/Enemy/EnemyBulletEffect/AOEEnemyDamFX").Spawn({});
        blast->m_Personal = false;
        return blast;
    }
};

// A tweened bullet goes to the end of its range in range / speed seconds and bursts there, though its target moves
// away; on its way, a hero that takes the hit bursts it, one that refuses lets it fly on; a damage of 0 hits for 100.
TEST_F(TweenedBulletTest, FliesItsRangeAtAnEvenPaceAndBurstsOnTheHeroThatTakesIt) {
    Node& target = Node::Create("Target");
    target.SetPosition({-4, 5});
    const Ref<ZombieBulletController> far = Tweened({-10, 5}, 10);
    far->StartMove(Ref<Node>(target));
    EXPECT_TRUE(far->m_AnimFly->GetNode().IsActive());
    target.SetPosition({-10, 9});
    RunSeconds(0.5f);
    EXPECT_NEAR(far->Position().x, -7, 0.05f) << "half way at half time";
    RunSeconds(0.52f);
    EXPECT_FALSE(far->IS_ALIVE);
    EXPECT_LT(Distance(far->Position(), {-4, 5}), 0.001f);
    EXPECT_TRUE(far->m_AnimImpact->GetNode().IsActive());
    EXPECT_FALSE(far->m_AnimFly->GetNode().IsActive());
    RunSeconds(ZombieBulletController::kEndDelay);
    EXPECT_FALSE(far->GetNode().IsActive()) << "back in its pool";

    for (const bool refuses : {false, true}) {
        SCOPED_TRACE(refuses);
        m_Hero->CAN_HITTED = !refuses;
        const float before = HeroHP();
        const Ref<ZombieBulletController> bullet = Tweened({-2, 0}, 0);
        bullet->StartMove(Vec2{0, 0});
        RunSeconds(0.5f);
        EXPECT_FLOAT_EQ(before - HeroHP(), refuses ? 0 : 100);
        EXPECT_EQ(bullet->IS_ALIVE, refuses);
        EXPECT_EQ(bullet->m_AnimDam->GetNode().IsActive(), !refuses);
        bullet->ForceDestroy();
    }
    m_Hero->CAN_HITTED = true;
}

// A blast hurts the hero once, 0.15 s after it goes off, if the hero's hit box is within its range then; set off again
// while it lasts, it does nothing.
TEST_F(TweenedBulletTest, ABlastHurtsOnceWithinItsRange) {
    const Vec2 hitBox = m_Hero->m_HitBox->Position();
    for (const auto& [distance, hurts] : std::vector<std::pair<float, bool>>{{4, true}, {4.01f, false}}) {
        SCOPED_TRACE(distance);
        const Ref<AOEEnemyDamFX> blast = Blast();
        const float before = HeroHP();
        blast->DoBoom(30, hitBox + Vec2{0, distance});
        blast->DoBoom(30, hitBox);
        RunSeconds(0.1f);
        EXPECT_FLOAT_EQ(HeroHP(), before) << "not yet";
        RunSeconds(0.1f);
        EXPECT_FLOAT_EQ(before - HeroHP(), hurts ? 30 : 0);
        RunSeconds(1);
        EXPECT_FLOAT_EQ(before - HeroHP(), hurts ? 30 : 0) << "once";
        EXPECT_TRUE(blast->IS_ACTIVE);
        RunSeconds(blast->m_TimeLife);
        EXPECT_FALSE(blast->IS_ACTIVE);
        EXPECT_FALSE(blast->GetNode().IsActive());
    }
}

}  // namespace
