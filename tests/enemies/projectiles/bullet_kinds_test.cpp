/*
 * Flies particular enemy bullets in a live test scene and checks where they go, how they end and
 * what they cost the hero. Ready spawns a bullet and gives it its gun's data but does not launch
 * it; a test then launches it by the call its class offers, lets simulated time pass, and reads
 * the bullet, the run's list of enemy bullets and the hero's hit points. The cases of a test share
 * one hero, one archer and one run, so a bullet still flying is ended before the next case begins.
 */
#include "enemies/projectiles/bullet_kinds.h"
#include "bullet_fixture.h"

namespace {

class BulletKindsTest : public BulletTest {
protected:
    // A bullet of `look` from the standing archer at `from`, ready to start.
    template <class T = E_BulletController>
    Ref<T> Ready(const char* look, const EnemyGunModel& gun, Vec2 from) {
        // The bullet starts at `from`, whatever the archer's own position; the archer only
        // supplies the data and the shooter for SetData.
        const Ref<E_BulletController> bullet = Bullet(look).Spawn(from, 0, &InGameManager::GetEnemyBulletParent());
        bullet->SetData(*m_Archer->m_ZombieData, gun, *m_Archer);
        bullet->RemoveCallback();
        // T must be the controller class that the prefab carries, since the tests use the result
        // without a null check.
        return bullet.As<T>();
    }

    // The live bullets of `look`, other than `except`.
    std::vector<Ref<E_BulletController>> Live(const char* look, const E_BulletController* except = nullptr) const {
        std::vector<Ref<E_BulletController>> found;
        // Names are matched from their start, so asking for "Orb" leaves out the listed HorizonOrb
        // that shed them. A bullet that the run does not list, such as a laser, is not found here.
        for (const Ref<E_BulletController>& bullet : m_Run->m_ListEnemyBullet)
            if (bullet.Get() != except && bullet->GetNode().Name().starts_with(fmt::format("e_bullet_{}", look)))
                found.push_back(bullet);
        return found;
    }

    Ref<EnemyController> m_Archer = Archer({-4, 20});
    Ref<Node> m_Last;
};

// Each kind from its start: where it goes, whether it lives on, whether it is among the run's live bullets, and what
// the hero, standing at the origin, takes.
TEST_F(BulletKindsTest, EachKindFliesAsItsClassSays) {
    struct Case {
        const char* name;
        std::function<Ref<E_BulletController>(const EnemyGunModel&)> start;
        float seconds;
        // True only if the bullet is alive and its node is active too.
        bool alive;
        bool listed;
        // Counted from before the start until `seconds` have passed; what happens during `check`
        // is not included.
        float damage;
        // May be empty. It runs after the shared expectations and may let more time pass.
        std::function<void(E_BulletController&)> check;
    };
    const std::vector<Case> cases{
        {"a bullet sent to a point 0.2 away ends at its first step, bursting on no one",
         [this](const EnemyGunModel& gun) {
             const Ref<Snail4Bullet> snail = Ready<Snail4Bullet>("Snail4Bullet", gun, {-0.6f, 0});
             snail->StartMoveSnailBullet({-0.4f, 0}, {1, 0});
             return snail;
         },
         0.03f,
         false,
         false,
         0,
         {}},
        {"a bullet sent to a point turns toward it and ends there",
         [this](const EnemyGunModel& gun) {
             EnemyGunModel slow = gun;
             slow.m_BulletSpeed = 3;
             const Ref<Snail4Bullet> snail = Ready<Snail4Bullet>("Snail4Bullet", slow, {-4, 4});
             // The point is 3 to the right and 1 up, about 18 degrees off (1, 0) and 3.16 units
             // away. At speed 3 that takes a little over a second, well within the 3 s of the
             // case.
             snail->StartMoveSnailBullet({-1, 5}, {1, 0});
             m_Last = snail->GetNode();
             return snail;
         },
         3, false, false, 0, [this](E_BulletController&) { EXPECT_LT(Distance(m_Last->Position(), {-1, 5}), 0.4f); }},
        {"a laser stands 4.5 s where it was put and hurts what it crosses",
         [this](const EnemyGunModel& gun) {
             EnemyGunModel laser = gun;
             laser.m_BeLazer = true;
             laser.m_Piercing = true;
             const Ref<E_BulletController> beam = Ready("StarfishLaser", laser, {-3, 0});
             beam->StartMove({1, 0});
             return beam;
         },
         4.4f, true, false, 7,
         [this](E_BulletController& beam) {
             EXPECT_LT(Distance(beam.Position(), {-3, 0}), 0.001f);
             // 4.4 + 0.2 = 4.6 s since the start, just past the laser's 4.5 s.
             RunSeconds(0.2f);
             EXPECT_FALSE(beam.GetNode().IsActive()) << "gone after 4.5 s";
         }},
        {"a laser that is no laser does nothing when started",
         [this](const EnemyGunModel& gun) {
             // This gun leaves m_BeLazer off. The 5 s wait outlasts the 4.5 s of a working laser,
             // so a beam still standing shows that no lifetime was started.
             const Ref<E_BulletController> beam = Ready("StarfishLaser", gun, {-3, 6});
             beam->StartMove({1, 0});
             return beam;
         },
         5, true, false, 0, [](E_BulletController& beam) { EXPECT_LT(Distance(beam.Position(), {-3, 6}), 0.001f); }},
        {"a large bullet sheds a pair straight out to either side at once, then every 1.5 units",
         [this](const EnemyGunModel& gun) {
             EnemyGunModel slow = gun;
             slow.m_BulletSpeed = 5;
             const Ref<E_HorizonBullet> big = Ready<E_HorizonBullet>("HorizonOrb", slow, {-4, 8});
             big->StartMove({0, 1});
             return big;
         },
         0.05f, true, true, 0,
         [this](E_BulletController& big) {
             std::vector<Ref<E_BulletController>> sides = Live("Orb");
             ASSERT_EQ(sides.size(), 2u);
             // One side lies at +90 degrees and the other at -90, hence the absolute value.
             for (const Ref<E_BulletController>& side : sides)
                 EXPECT_NEAR(std::abs(SignedAngle(big.m_MoveDirect, side->m_MoveDirect)), 90, 0.01f);
             EXPECT_NEAR(sides[0]->m_StartPos.y, 8, 0.001f);
             // After 0.35 s at 5 units a second the big bullet has gone 1.75 units. That is past
             // 1.5, where the second pair leaves at y = 8 + 1.5 = 9.5, and short of 3, where a
             // third would.
             RunSeconds(0.3f);
             sides = Live("Orb");
             ASSERT_EQ(sides.size(), 4u);
             float farthest = 0;
             for (const Ref<E_BulletController>& side : sides) farthest = std::max(farthest, side->m_StartPos.y);
             EXPECT_NEAR(farthest, 9.5f, 0.1f);
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const float before = HeroHP();
        const Ref<E_BulletController> bullet = each.start(Gun());
        RunSeconds(each.seconds);
        EXPECT_EQ(bullet->IS_ALIVE && bullet->GetNode().IsActive(), each.alive);
        EXPECT_EQ(std::ranges::count(m_Run->m_ListEnemyBullet, bullet), each.listed ? 1 : 0);
        EXPECT_FLOAT_EQ(before - HeroHP(), each.damage);
        if (each.check) each.check(*bullet);
        // The idle laser is still active here but is not in the run's list, so it is ended
        // directly. The listed bullets, such as the shed pairs, are left to ClearEnemyBullets.
        if (bullet->GetNode().IsActive()) bullet->ForceDestroy();
        m_Run->ClearEnemyBullets();
        RunFrames(2);
    }
}

// A throw reaches its point under its gravity at the speed of the ballistic formula, within its bounds; a direction
// that cannot reach the point throws at 3.
TEST_F(BulletKindsTest, AThrowLaunchesAtTheSpeedThatReachesItsPoint) {
    // The square root of a half, about 0.707: both parts of a unit vector at 45 degrees.
    const float root2 = std::sqrt(0.5f);
    struct Case {
        const char* name;
        Vec2 target;  // from the thrower
        Vec2 direction;
        float speed;
    };
    // For a level target at 45 degrees the speed is sqrt(g * distance). At 4 units that is
    // sqrt(39.24) = 6.26; at 0.5 it is 2.21, raised to 3; at 60 it is 24.3, cut to 20. A downward
    // throw never comes back to its own level, so the formula has no answer and 3 is used.
    const Case cases[] = {
        {"level at 45 degrees", {4, 0}, {root2, root2}, std::sqrt(9.81f * 4)},
        {"close, held at its least", {0.5f, 0}, {root2, root2}, 3},
        {"far, held at its most", {60, 0}, {root2, root2}, 20},
        {"downward, out of reach", {4, 0}, {root2, -root2}, 3},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Ref<E_BulletThrowController> rock = Ready<E_BulletThrowController>("ThrowRock", Gun(), {-4, 10});
        rock->ThrowToPos(Vec2{-4, 10} + each.target, each.direction);
        EXPECT_NEAR(Length(rock->throwVelocity), each.speed, 0.001f);
        // Holding the speed within its bounds changes only the length of the velocity, never its
        // direction.
        EXPECT_NEAR(SignedAngle(rock->throwVelocity, each.direction), 0, 0.01f);
        EXPECT_NEAR(Length(rock->m_Rigibody->Velocity()), each.speed, 0.001f);
        EXPECT_EQ(std::ranges::count(m_Run->m_ListEnemyBullet, rock.As<E_BulletController>()), 1);
        EXPECT_FALSE(rock->m_HasLifeTime) << "a throw does not run out by range";
        rock->ForceDestroy();
    }
    // The level throw passes through its point.
    const Ref<E_BulletThrowController> rock = Ready<E_BulletThrowController>("ThrowRock", Gun(), {-4, 10});
    rock->ThrowToPos({0, 10}, {root2, root2});
    // The sideways speed is 6.26 * 0.707 = 4.43, so the 4 units take about 0.9 s, well within the
    // limit of 2.
    ASSERT_TRUE(RunUntil([&] { return rock->Position().x >= 0; }, 2));
    EXPECT_NEAR(rock->Position().y, 10, 0.25f);  // a step of the fall either way
    rock->ForceDestroy();
}

}  // namespace
