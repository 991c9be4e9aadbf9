#include "bullet_fixture.h"

namespace {

// Each kind of flight, fired from 4 units left of the hero, and how it ends: where, and what the hero takes.
TEST_F(BulletTest, EachFlightEndsWhereItShould) {
    struct Case {
        const char* name;
        std::function<void(EnemyGunModel&)> gun;
        Vec2 direction;
        bool wall;        // a wall 2 units behind the hero's back
        float damage;     // what the hero takes
        bool aliveAfter;  // still flying after 1.5 s
    };
    const std::vector<Case> cases{
        {"straight", [](EnemyGunModel&) {}, {1, 0}, false, 7, false},
        {"misses and runs out of range", [](EnemyGunModel& g) { g.m_Range = 3; }, {0, 1}, false, 0, false},
        {"pierces and flies on", [](EnemyGunModel& g) { g.m_Piercing = true; }, {1, 0}, false, 7, true},
        {"homes in from 25 degrees off",
         [](EnemyGunModel& g) {
             g.m_Homing = true;
             g.m_BulletSpeed = 3;
         },
         FromAngle(25), false, 7, false},
        {"without homing misses from 25 degrees off",
         [](EnemyGunModel& g) {
             g.m_BulletSpeed = 3;
             g.m_Range = 4.2f;
         },
         FromAngle(25), false, 0, false},
        {"bounces off the wall back through the hero",
         [](EnemyGunModel& g) {
             g.m_Piercing = true;
             g.m_GroundReflect = true;
             g.m_ReflectCount = 2;
         },
         {1, 0},
         true,
         14,
         true},
        {"bursts at the wall without bounces", [](EnemyGunModel& g) { g.m_Piercing = true; }, {1, 0}, true, 7, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EnemyGunModel gun = Gun();
        each.gun(gun);
        if (each.wall) Wall(2);
        EnemyController& archer = Archer({-4, 20});
        const float before = HeroHP();
        const Ref<E_BulletController> bullet = Fire(archer, gun, {-4, 0}, each.direction);
        RunSeconds(1.5f);
        EXPECT_FLOAT_EQ(before - HeroHP(), each.damage);
        EXPECT_EQ(bullet->IS_ALIVE, each.aliveAfter);
        EXPECT_EQ(bullet->GetNode().IsActive(), each.aliveAfter);
        EXPECT_EQ(m_Run->m_ListEnemyBullet.size(), each.aliveAfter ? 1u : 0u);
        if (bullet->IS_ALIVE) bullet->ForceDestroy();
        if (const Ref<Node> wall = Node::Find("Wall")) wall->Destroy();
        archer.ForceDie();
        RunFrames(2);
    }
}

// With the defaults a homing bullet turns at most 6 degrees a tenth of a second.
TEST_F(BulletTest, AHomingBulletTurnsAtItsRate) {
    EnemyGunModel gun = Gun(2);
    gun.m_Homing = true;
    EnemyController& archer = Archer({-4, 20});
    const Ref<E_BulletController> bullet = Bullet("Arrow").Spawn({-4, 0});
    bullet->SetData(*archer.m_ZombieData, gun, archer);
    bullet->StartMove(Vec2{0, 1}, Ref<Node>(m_Hero->GetNode()));
    RunSeconds(0.15f);
    EXPECT_NEAR(AngleOf(bullet->m_MoveDirect), 84, 0.5f);
    bullet->ForceDestroy();
}

// A laser does not fly and lasts its 0.16 s, on a new bullet and on one whose last flight was short.
TEST_F(BulletTest, ALaserLastsItsTimeWhateverTheLastFlight) {
    EnemyGunModel gun = Gun(8, 0.5f);
    EnemyController& archer = Archer({-4, 20});
    const Ref<E_BulletController> first = Fire(archer, gun, {-4, 5}, {0, 1});
    RunSeconds(0.3f);
    ASSERT_FALSE(first->IS_ALIVE);
    gun.m_BeLazer = true;
    for (int life = 0; life < 2; ++life) {
        const Ref<E_BulletController> laser = Fire(archer, gun, {-4, 5}, {0, 1});
        RunSeconds(0.1f);
        EXPECT_TRUE(laser->IS_ALIVE);
        EXPECT_NEAR(laser->Position().y, 5, 1e-3f);
        RunSeconds(0.1f);
        EXPECT_FALSE(laser->IS_ALIVE);
    }
}

// A bullet thrown under gravity runs out at its range like any flight, however long its own timer.
TEST_F(BulletTest, APhysicsBulletRunsOutAtItsRange) {
    EnemyController& archer = Archer({-4, 20});
    const Ref<E_BulletController> bullet = Bullet("Arrow").Spawn({-4, -5}, 0, &InGameManager::GetEnemyBulletParent());
    bullet->SetData(*archer.m_ZombieData, Gun(8, 2), archer);
    bullet->RemoveCallback();
    bullet->m_ExistTime = 5;
    bullet->StartMove();
    RunSeconds(0.15f);
    EXPECT_TRUE(bullet->IS_ALIVE);
    RunSeconds(0.2f);
    EXPECT_FALSE(bullet->IS_ALIVE) << "2 units at 8 a second";
}

// An area bullet hurts the hero when it bursts within its radius of the hero's hit box, and not farther.
TEST_F(BulletTest, AnAreaBurstReachesOnlyItsRadius) {
    EnemyGunModel gun = Gun();
    gun.m_BoomAtImpact = true;
    EnemyController& archer = Archer({-4, 20});
    gun.m_Range = 3;
    for (const auto& [at, hurts] : std::vector<std::pair<float, bool>>{{1.1f, true}, {1.5f, false}}) {
        // It runs out of range and bursts beside the hero.
        const float before = HeroHP();
        Fire(archer, gun, {at, 3}, {0, -1}, "PoisonGlob");
        RunSeconds(0.6f);
        EXPECT_EQ(before - HeroHP() > 0, hurts) << at;
    }
}

// A split fires its second volley back along the flight from where the bullet burst, even after the pooled parent
// flies again; the parent's next, plain flight splits no more.
TEST_F(BulletTest, ASplitFiresBackFromTheBurstWhateverItsParentDoesNext) {
    m_Hero->SetPosition({0, 30});
    EnemyGunModel gun = Gun(10, 3);
    EnemyGunModel second = Gun(0.5f, 30);
    second.m_FireType = FireType::RoundShoot;
    second.m_BulletsPerShot = 6;
    second.m_BatchCount = 1;
    second.m_BulletDeltaTime = 0.2f;
    EnemyController& archer = Archer({-4, 20});
    const Ref<E_BulletController> parent = Bullet("Orb").Spawn({0, 0}, 0, &InGameManager::GetEnemyBulletParent());
    parent->SetData(*archer.m_ZombieData, gun, archer);
    parent->StartMove(Vec2{1, 0}, second, Bullet("Arrow"));
    ASSERT_TRUE(RunUntil([&] { return !parent->IS_ALIVE; }, 1));
    const Vec2 burst = parent->Position();
    RunFrames(2);
    // The parent is back in its pool and flies again, plainly, far away.
    const Ref<E_BulletController> again = Bullet("Orb").Spawn({-20, -20}, 0, &InGameManager::GetEnemyBulletParent());
    ASSERT_EQ(again, parent);
    again->SetData(*archer.m_ZombieData, gun, archer);
    again->StartMove(Vec2{-1, 0});
    EXPECT_FALSE(again->m_SpawnBulletOnBoom);
    RunSeconds(1.3f);

    std::vector<float> angles;
    for (const Ref<E_BulletController>& child : m_Run->m_ListEnemyBullet) {
        if (child == again) continue;
        EXPECT_LT(Distance(child->m_StartPos, burst), 0.6f);
        angles.push_back(std::round(AngleOf(child->m_MoveDirect)));
    }
    std::ranges::sort(angles);
    EXPECT_EQ(angles, (std::vector<float>{-120, -60, 0, 60, 120, 180}));
}

// Clearing the run's bullets ends each at once with its end callback, and no damage.
TEST_F(BulletTest, ClearingEndsEveryBulletWithoutDamage) {
    EnemyGunModel gun = Gun(2);
    gun.m_BoomAtImpact = true;
    EnemyController& archer = Archer({-4, 20});
    int ended = 0;
    for (int i = 0; i < 3; ++i) {
        const Ref<E_BulletController> bullet = Fire(archer, gun, {-1.5f, 0.1f * i}, {1, 0}, "PoisonGlob");
        bullet->OnEndBullet = [&ended](E_BulletController&) { ++ended; };
    }
    const float before = HeroHP();
    m_Run->ClearEnemyBullets();
    RunSeconds(1);
    EXPECT_EQ(ended, 3);
    EXPECT_FLOAT_EQ(HeroHP(), before);
}

// A pooled bullet starts its second life as it started its first, whatever the first one ended in.
TEST_F(BulletTest, APooledBulletStartsItsSecondLifeAsItsFirst) {
    EnemyGunModel gun = Gun();
    EnemyController& archer = Archer({-4, 20});
    struct Start {
        bool alive, homing, returning, splits, deploy;
        int reflects;
        float time, exist;
        Vec2 velocity;
        bool operator==(const Start&) const = default;
    };
    const auto start = [](const E_BulletController& b) {
        return Start{b.IS_ALIVE,       b.m_Homing,  b.m_ReturnSequence, b.m_SpawnBulletOnBoom,   b.Deploy,
                     b.m_ReflectCount, b.timeCount, b.ExistTimeCount,   b.m_Rigibody->Velocity()};
    };
    const Ref<E_BulletController> first = Fire(archer, gun, {-4, 0}, {1, 0});
    const Start firstStart = start(*first);
    const float before = HeroHP();
    RunSeconds(1);
    const float firstDamage = before - HeroHP();

    EnemyGunModel bouncy = gun;
    bouncy.m_GroundReflect = true;
    bouncy.m_ReflectCount = 3;
    Wall(-6);
    const Ref<E_BulletController> middle = Fire(archer, bouncy, {-4, 0}, {-1, 0});
    ASSERT_EQ(middle, first);
    RunSeconds(0.3f);
    middle->ForceDestroy();
    Node::Find("Wall")->Destroy();
    RunFrames(1);

    const Ref<E_BulletController> second = Fire(archer, gun, {-4, 0}, {1, 0});
    ASSERT_EQ(second, first);
    EXPECT_EQ(start(*second), firstStart);
    const float beforeSecond = HeroHP();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(beforeSecond - HeroHP(), firstDamage);
}

}  // namespace
