/*
 * Spawns one enemy at a time or a few, puts a condition on it, runs simulated time and reads back
 * its flags, position, speed or HP. Conditions arrive by three roads: a hit through DoHitted, a
 * direct call such as SlowDown or DoSleepStart, or fields of the enemy and its m_ZombieData. Timed
 * effects are checked on both sides of their expected end, so the order and length of the
 * RunSeconds calls are part of each test. Tests that change m_ZombieData put the fields back
 * before they end.
 */
#include "enemy_fixture.h"
#include "engine/physics/body.h"
#include "foundation/effects/flashing_effect.h"

namespace {

using StatusTest = EnemyTest;

// A mover walks straight at the hero at its speed, and faces the way it goes.
TEST_F(StatusTest, AMoverChasesItsTarget) {
    EnemyController& enemy = Spawn("act1_orc1", {-4, 0}, {.hp = 100, .moveSpeed = 2});
    EXPECT_EQ(enemy.m_CurrentState, ZombieState::Idle);
    EXPECT_TRUE(enemy.IS_ALIVE && enemy.CanHitted());
    RunSeconds(1);
    // At speed 2 a full second of walking would end at x -2. The check allows -2.9 to -2.3, so it
    // expects the enemy to cover less than the whole distance in its first second.
    EXPECT_NEAR(enemy.Position().x, -2.6f, 0.3f);
    EXPECT_NEAR(enemy.Position().y, 0, 0.05f);
    EXPECT_EQ(enemy.m_TowardDirect, MoveDirect::Right);

    // The dead hero is moved from the enemy's right to its left, since the enemy stands near x
    // -2.6 and the hero goes to -6. An enemy that still aimed would turn Left, so facing Right
    // shows that it stopped.
    m_Hero->IS_ALIVE = false;
    m_Hero->SetPosition({-6, 0});
    RunSeconds(0.5f);
    EXPECT_EQ(enemy.m_TowardDirect, MoveDirect::Right) << "with its hero dead it aims no more";
}

TEST_F(StatusTest, AStableEnemyStaysAndADiverKeepsItsWay) {
    // Neither attacks, for an attack turns an enemy to its target.
    EnemyController& stable = Spawn("act1_orc1", {4, 0}, {.hp = 100, .moveSpeed = 2}, [](EnemyController& e) {
        e.m_ZombieData->m_EnemyMoveType = EnemyMoveType::Stable;
        e.m_ZombieData->m_CoolDownATK = 0;
    });
    EnemyController& diver = Spawn("act1_orc2", {-4, 0}, {.hp = 100, .moveSpeed = 2}, [](EnemyController& e) {
        e.m_ZombieData->m_EnemyMoveType = EnemyMoveType::Dive;
        e.m_ZombieData->m_CoolDownATK = 0;
    });
    // A direction straight down has no sideways part, and the diver is expected to face Left, away
    // from the hero. That makes the same check after the run meaningful: a turn towards the hero
    // would show as Right. One second at speed 2 takes it from y 0 to about -2.
    SetDiveDirection(diver, {0, -1});
    EXPECT_EQ(diver.m_TowardDirect, MoveDirect::Left);
    RunSeconds(1);
    EXPECT_NEAR(Distance(stable.Position(), {4, 0}), 0, 0.01f);
    EXPECT_EQ(stable.m_TowardDirect, MoveDirect::Right) << "it never turns to the hero on its left";
    EXPECT_NEAR(diver.Position().x, -4, 0.01f);
    EXPECT_NEAR(diver.Position().y, -2, 0.2f);
    EXPECT_EQ(diver.m_TowardDirect, MoveDirect::Left);
    stable.m_ZombieData->m_EnemyMoveType = diver.m_ZombieData->m_EnemyMoveType = EnemyMoveType::Chase;
    stable.m_ZombieData->m_CoolDownATK = diver.m_ZombieData->m_CoolDownATK = 1;
}

// A push ends at whichever limit comes first, so each limit gets a push that cannot reach the
// other one in the time allowed. Stable enemies and elites are not pushed at all.
TEST_F(StatusTest, AKnockbackEndsAfterAQuarterSecondOrOneUnit) {
    EnemyController& slow = Spawn("act1_orc1", {-5, 0}, {.hp = 100, .moveSpeed = 0.5f});
    DamModel push = Hit(1, 1);
    push.m_Knockback = 100;
    push.m_ImpactDirect = {-1, 0};
    slow.DoHitted(push);
    EXPECT_TRUE(slow.IS_KNOCKING_BACK);
    RunSeconds(0.1f);
    // Walking would move it right, towards the hero, so any x below -5 can only come from the
    // push.
    EXPECT_LT(slow.Position().x, -5) << "pushed away, not walking on";
    RunSeconds(0.2f);
    EXPECT_FALSE(slow.IS_KNOCKING_BACK);

    EnemyController& far = Spawn("act1_orc1", {5, 3}, {.hp = 100, .moveSpeed = 0.5f});
    // The same DamModel is used again for each further enemy, with a new m_InstanceID each time so
    // that it counts as a separate hit.
    push.m_InstanceID = 2;
    push.m_Knockback = 5000;
    push.m_ImpactDirect = {0, 1};
    far.DoHitted(push);
    // The wait of 0.2 s is shorter than the quarter-second limit, so the push can only have ended
    // by distance.
    ASSERT_TRUE(RunUntil([&] { return !far.IS_KNOCKING_BACK; }, 0.2f)) << "a long push ends at one unit";
    EXPECT_GE(Distance(far.Position(), {5, 3}), 1);

    EnemyController& stable = Spawn("act1_orc1", {0, 5}, {.hp = 100});
    stable.m_ZombieData->m_EnemyMoveType = EnemyMoveType::Stable;
    push.m_InstanceID = 3;
    stable.DoHitted(push);
    EXPECT_FALSE(stable.IS_KNOCKING_BACK);
    stable.m_ZombieData->m_EnemyMoveType = EnemyMoveType::Chase;

    EnemyController& elite = Spawn("act1_orc1", {0, -5}, {.hp = 100});
    elite.m_ZombieData->m_EnemyRank = EnemyRank::Elite;
    push.m_InstanceID = 4;
    elite.DoHitted(push);
    EXPECT_FALSE(elite.IS_KNOCKING_BACK);
    elite.m_ZombieData->m_EnemyRank = EnemyRank::Mob;
}

TEST_F(StatusTest, IceFreezesAMobInPlaceForItsTime) {
    EnemyController& mob = Spawn("act1_orc1", {-4, 0}, {.hp = 100, .moveSpeed = 2});
    DamModel frost = Hit(1, 1);
    frost.m_DamEffect = {.m_Type = DamEffect::Ice, .m_EffectTime = 0.5f};
    mob.DoHitted(frost);
    EXPECT_TRUE(mob.OnFreezing);
    // Freezing also makes the body static, which is why the position can be compared exactly 0.4 s
    // later. The thaw has to undo this, or the enemy would stay fixed after OnFreezing is cleared.
    EXPECT_TRUE(mob.m_RigidBody->IsStatic());
    const Vec2 frozen = mob.Position();
    RunSeconds(0.4f);
    EXPECT_EQ(mob.Position(), frozen);
    RunSeconds(0.2f);
    EXPECT_FALSE(mob.OnFreezing);
    EXPECT_FALSE(mob.m_RigidBody->IsStatic());
    RunSeconds(0.8f);
    EXPECT_GT(mob.Position().x, frozen.x + 0.5f) << "it walks on";

    EnemyController& elite = Spawn("act1_orc1", {4, 0});
    elite.m_ZombieData->m_EnemyRank = EnemyRank::Elite;
    elite.DoHitted(frost);
    EXPECT_FALSE(elite.OnFreezing);
    elite.m_ZombieData->m_EnemyRank = EnemyRank::Mob;

    EnemyController& dying = Spawn("act1_orc1", {0, 4});
    // This hit freezes and kills at once. Death has to win, leaving the enemy dying and not
    // frozen.
    frost.m_Dam = 1000;
    frost.m_InstanceID = 2;
    dying.DoHitted(frost);
    EXPECT_TRUE(dying.IsDying());
    EXPECT_FALSE(dying.OnFreezing) << "the death ends the freezing";
}

TEST_F(StatusTest, ASlowHalvesTheSpeedOnceAndRestoresIt) {
    EnemyController& enemy = Spawn("act1_orc1", {-4, 0}, {.hp = 100, .moveSpeed = 2});
    enemy.SlowDown(0.5f);
    EXPECT_FLOAT_EQ(enemy.m_MoveSpeed, 1);
    RunSeconds(0.3f);
    enemy.SlowDown(0.5f);
    EXPECT_FLOAT_EQ(enemy.m_MoveSpeed, 1) << "not halved twice";
    // The second slow comes at 0.3 s. The speed is still halved at 0.7 s and back at 0.9 s, so the
    // time runs from the latest call; counted from the first, it would have been over by 0.7 s.
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(enemy.m_MoveSpeed, 1) << "the second slow restarted the time";
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(enemy.m_MoveSpeed, 2);
}

TEST_F(StatusTest, SleepStopsAMobUntilItEndsOrAHitWakesIt) {
    EnemyController& enemy = Spawn("act1_orc1", {-4, 0}, {.hp = 100, .moveSpeed = 2});
    RunSeconds(0.5f);
    enemy.DoSleepStart(1);
    EXPECT_TRUE(enemy.IS_SLEEPING);
    EXPECT_EQ(enemy.m_CurrentState, ZombieState::Idle);
    const Vec2 asleep = enemy.Position();
    RunSeconds(0.5f);
    EXPECT_NEAR(Distance(enemy.Position(), asleep), 0, 0.05f);
    // Half of the one-second sleep is still to come here, so it is the hit that wakes the enemy
    // and not the clock.
    enemy.DoHitted(Hit(1, 1));
    EXPECT_FALSE(enemy.IS_SLEEPING);

    enemy.DoSleepStart(0.3f);
    RunSeconds(0.4f);
    EXPECT_FALSE(enemy.IS_SLEEPING);

    enemy.DoBlindStart(0.3f);
    EXPECT_TRUE(enemy.IS_BLINDING);
    RunSeconds(0.4f);
    EXPECT_FALSE(enemy.IS_BLINDING);

    // Setting the name code alone turns this same enemy into a boss for sleep and blindness; its
    // rank is left as it was.
    enemy.m_ZombieData->m_BossNameCode = BossNameCode::act1_golem1;
    enemy.DoSleepStart(1);
    enemy.DoBlindStart(1);
    EXPECT_FALSE(enemy.IS_SLEEPING || enemy.IS_BLINDING) << "a boss shrugs both off";
    enemy.m_ZombieData->m_BossNameCode = BossNameCode::None;
}

TEST_F(StatusTest, TheImmortalShieldComesAndGoesAfterItsDelay) {
    EnemyController& enemy = Spawn("act1_orc1", {3, 0}, {.hp = 100}, [](EnemyController& e) {
        e.m_HaveImmortalShield = true;
        e.m_DelayImmortalShield = 0.5f;
        e.m_ImmortalShieldDuration = 1;
        e.m_ImmortalShieldCD = 1;
    });
    EXPECT_FALSE(enemy.m_ActiveImmortalShield);
    RunSeconds(0.6f);
    EXPECT_TRUE(enemy.m_ActiveImmortalShield);
    EXPECT_TRUE(enemy.m_ImmortalShieldEffect->IsActive());
    // DoHitted returns true although the shield takes the whole hit, so its result does not tell
    // whether HP was lost.
    EXPECT_TRUE(enemy.DoHitted(Hit(50, 1)));
    EXPECT_FLOAT_EQ(enemy.m_HP, 100);
    RunSeconds(1);
    EXPECT_FALSE(enemy.m_ActiveImmortalShield);
    EXPECT_TRUE(enemy.DoHitted(Hit(50, 2)));
    EXPECT_FLOAT_EQ(enemy.m_HP, 50);
    RunSeconds(1);
    EXPECT_TRUE(enemy.m_ActiveImmortalShield);
}

TEST_F(StatusTest, AnEnemyThatExpiresIsNotCountedAsKilledAndGoesBackToItsPool) {
    // Count returns a reference that keeps following its event, so all three are taken before
    // Spawn to include the first appearance.
    const int& died = Count("OnEnemyDie");
    const int& expired = Count("OnEnemyExpired");
    const int& appeared = Count("OnEnemyAppear");
    EnemyController& enemy = Spawn("act1_orc1", {3, 0});
    enemy.m_ZombieData->m_AutoExpire = true;
    enemy.m_ZombieData->m_ExpireTime = 1;
    // Expiry is switched on only after Spawn, so the appearance is finished a second time by hand
    // to start its clock. That is why two appearances are counted.
    enemy.ActionAppearFinish();
    EXPECT_EQ(appeared, 2);
    RunSeconds(1.05f);
    EXPECT_TRUE(enemy.IsDying());
    EXPECT_EQ(expired, 1);
    EXPECT_EQ(died, 0);
    EXPECT_TRUE(RunUntil([&] { return !enemy.IsActive(); }, 3)) << "its death animation takes it back";
    enemy.m_ZombieData->m_AutoExpire = false;
}

}  // namespace
