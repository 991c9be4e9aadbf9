#include "../projectiles/bullet_fixture.h"
#include "enemies/units/e_shooter.h"

namespace {

class ShooterTest : public BulletTest {
protected:
    E_Shooter& Shooter(const EnemyGunModel& gun) {
        auto& shooter = static_cast<E_Shooter&>(Archer({-5, 0}));
        *shooter.m_CurGun = gun;
        shooter.m_ZombieData->m_CoolDownATK = 0.1f;
        // An earlier case may have held the fire of this pooled archer.
        shooter.m_BulletSpawnWhenAlive = true;
        return shooter;
    }

    // The live bullets' angles from the aim taken where the volley began, rounded to a degree and in order. A
    // figure's fire point moves as it shoots, but the volley keeps its first aim.
    std::vector<float> Angles() const {
        const auto first = std::ranges::min_element(
            m_Run->m_ListEnemyBullet, {}, [](const Ref<E_BulletController>& bullet) { return bullet->m_StartTime; });
        const Vec2 aim = m_Hero->m_ZombieTargetAttack->Position() - (*first)->m_StartPos;
        std::vector<float> angles;
        for (const Ref<E_BulletController>& bullet : m_Run->m_ListEnemyBullet) {
            const float angle = std::round(SignedAngle(aim, bullet->m_MoveDirect));
            // A turn of half a circle is 180, on whichever side it rounds to.
            angles.push_back(std::abs(angle) == 180 ? 180 : angle);
        }
        std::ranges::sort(angles);
        return angles;
    }
};

// Each pattern of volley: the directions of its bullets around the aim, how many batches, and when it is done.
TEST_F(ShooterTest, EachPatternFiresItsVolley) {
    struct Case {
        const char* name;
        std::function<void(EnemyGunModel&)> gun;
        std::vector<float> angles;  // every bullet fired, from the aim
        float seconds;              // from the first bullet until the attack is over
    };
    const std::vector<Case> cases{
        {"one bullet", [](EnemyGunModel&) {}, {0}, 0},
        {"a fan of 3, 20 apart",
         [](EnemyGunModel& g) {
             g.m_BulletsPerShot = 3;
             g.m_BulletDeltaAngle = 20;
         },
         {-20, 0, 20},
         0},
        {"a ring of 8",
         [](EnemyGunModel& g) {
             g.m_FireType = FireType::RoundShoot;
             g.m_BulletsPerShot = 8;
         },
         {-135, -90, -45, 0, 45, 90, 135, 180},
         0},
        {"3 batches of 4, 0.1 s apart and 0.5 s between",
         [](EnemyGunModel& g) {
             g.m_BulletsPerShot = 4;
             g.m_BulletDeltaTime = 0.1f;
             g.m_BatchCount = 3;
             g.m_BatchDelay = 0.5f;
         },
         std::vector<float>(12, 0), 2.7f},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EnemyGunModel gun = Gun(0.5f, 30);
        gun.m_Piercing = true;
        each.gun(gun);
        E_Shooter& shooter = Shooter(gun);
        ASSERT_TRUE(RunUntil([&] { return !m_Run->m_ListEnemyBullet.empty(); }, 1));
        const float firstShot = Time::Now();
        ASSERT_TRUE(RunUntil([&] { return !shooter.m_Attacking; }, 4));
        EXPECT_NEAR(Time::Now() - firstShot, each.seconds, 0.05f);
        shooter.m_BulletSpawnWhenAlive = false;
        EXPECT_EQ(Angles(), each.angles);
        m_Run->ClearEnemyBullets();
        shooter.ForceDie();
        RunSeconds(0.1f);
    }
}

// A volley that cannot be fired (a gun of no bullets, no bullet template) finishes its attack all the same, and a
// shooter with only a default template fires that from its next volley on; knockback does not move a shooter
// mid-volley.
TEST_F(ShooterTest, AVolleyThatCannotFireFinishesItsAttackAndAVolleyHoldsAgainstKnockback) {
    struct Case {
        const char* name;
        int bullets;
        bool ownTemplate, defaultTemplate;
        bool fires;
    };
    for (const Case& each : {Case{"a gun of no bullets", 0, true, false, false},
                             Case{"no template and no default", 1, false, false, false},
                             Case{"only a default template", 1, false, true, true}}) {
        SCOPED_TRACE(each.name);
        EnemyGunModel gun = Gun(0.5f, 30);
        gun.m_Piercing = true;
        gun.m_BulletsPerShot = each.bullets;
        E_Shooter& shooter = Shooter(gun);
        const Prefab<E_BulletController> own = shooter.m_PrefabBullet, fallback = shooter.DefaultBulletPrefab;
        ASSERT_TRUE(own);
        shooter.m_PrefabBullet = each.ownTemplate ? own : Prefab<E_BulletController>{};
        shooter.DefaultBulletPrefab = each.defaultTemplate ? own : Prefab<E_BulletController>{};
        // Some volleys, then the fire held for as long as the shoot animation takes to reach its shot.
        RunSeconds(2);
        shooter.m_BulletSpawnWhenAlive = false;
        RunSeconds(1.5f);
        EXPECT_FALSE(shooter.m_Attacking) << "the attack is finished";
        EXPECT_FALSE(shooter.m_IsShooting);
        EXPECT_EQ(!m_Run->m_ListEnemyBullet.empty(), each.fires);
        shooter.m_PrefabBullet = own;
        shooter.DefaultBulletPrefab = fallback;
        m_Run->ClearEnemyBullets();
        shooter.ForceDie();
        RunSeconds(0.1f);
    }

    EnemyGunModel slow = Gun(0.5f, 30);
    slow.m_BulletsPerShot = 5;
    slow.m_BulletDeltaTime = 0.3f;
    E_Shooter& busy = Shooter(slow);
    ASSERT_TRUE(RunUntil([&] { return busy.m_IsShooting; }, 1));
    busy.DoKnockBack(10, {1, 0});
    EXPECT_FALSE(busy.IS_KNOCKING_BACK);
}

// A shooter killed with a death volley fires it although the death stops its own volley.
TEST_F(ShooterTest, ADeathVolleyOutlivesTheShooter) {
    EnemyGunModel gun = Gun(0.5f, 30);
    gun.m_BulletsPerShot = 3;
    gun.m_BulletDeltaAngle = 30;
    E_Shooter& shooter = Shooter(gun);
    shooter.m_BulletSpawnWhenAlive = false;
    shooter.m_BulletSpawnOnDie = true;
    RunSeconds(0.3f);
    EXPECT_TRUE(m_Run->m_ListEnemyBullet.empty());
    shooter.ForceDie();
    RunFrames(1);
    EXPECT_EQ(Angles(), (std::vector<float>{-30, 0, 30}));
}

}  // namespace
