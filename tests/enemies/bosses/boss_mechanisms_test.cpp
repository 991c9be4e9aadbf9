#include <map>
#include <set>

#include "boss_fight_fixture.h"
#include "enemies/bosses/bat_bosses.h"
#include "enemies/bosses/boss_arena.h"
#include "enemies/bosses/boss_choices.h"
#include "enemies/bosses/charge_and_shoot_bosses.h"
#include "enemies/bosses/cycle_boss.h"
#include "enemies/bosses/poison_trail.h"
#include "enemies/bosses/punch_toward_behaviors.h"
#include "enemies/projectiles/e_bullet_controller.h"
#include "enemies/traps/e_poisonous_smoke.h"
#include "engine/scene/pool.h"
#include "engine/time/time.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

using BossMechanismsTest = BossFightTest;

// A table picks by weight and draws each limit from its range; a test row wins over what ended, and a row for no
// behaviour in particular covers the rest.
TEST_F(BossMechanismsTest, AChoiceTableFollowsItsRowsWeightsAndLimits) {
    CycleBoss& boss = static_cast<CycleBoss&>(SpawnBoss("act1_golem1"));
    BossBehavior& walk = *boss.m_MovingBehavior;
    BossBehavior& pause = *boss.m_IdleBehavior;
    bool panicking = false;
    int always = 0;
    BossChoices table;
    table.After(pause, {BossChoices::Limited(walk, 2, 3)})
        .After(walk, {BossChoices::Limited(pause, 0.5f, 0.5f, 3), BossChoices::Unlimited(walk, 1)})
        .When([&] { return panicking; }, {BossChoices::Limited(pause, 7)})
        .Otherwise({BossChoices::Limited(walk, 9)})
        .Always([&] { ++always; });

    // The running behaviour stops without the boss's own choice; the table's is made instead.
    const auto next = [&](BossBehavior& ended) {
        boss.m_CurrentSkill->IS_ACTIVE = false;
        table.Next(boss, ended);
        return boss.m_CurrentSkill.Get();
    };
    EXPECT_EQ(next(pause), &walk);
    EXPECT_GE(walk.m_Duration, 2);
    EXPECT_LE(walk.m_Duration, 3);
    std::map<BossBehavior*, int> picked;
    for (int i = 0; i < 400; ++i) ++picked[next(walk)];
    EXPECT_NEAR(picked[&pause] / 400.0, 0.75, 0.07) << "three times the weight";
    EXPECT_EQ(picked[&pause] + picked[&walk], 400);
    panicking = true;
    EXPECT_EQ(next(walk), &pause);
    EXPECT_FLOAT_EQ(pause.m_Duration, 7);
    panicking = false;
    BossBehavior& other = *static_cast<Act1_Golem1&>(boss).m_PunchBehavior;
    EXPECT_EQ(next(other), &walk) << "what no row names";
    EXPECT_FLOAT_EQ(walk.m_Duration, 9);
    EXPECT_EQ(always, 403);
    EXPECT_EQ(table.Behaviors().size(), 2u);
}

// A petal burst fires whole petals only, their speeds falling to half in each petal's middle and back; a burst that
// cannot fire (no bullets, fewer bullets than petals, no template) finishes the attack all the same.
TEST_F(BossMechanismsTest, ABurstFiresWholePetalsAndAlwaysFinishesItsAttack) {
    CycleBoss& boss = static_cast<CycleBoss&>(SpawnBoss("act1_golem1"));
    boss.m_CurrentSkill->IS_ACTIVE = false;
    boss.SwitchBehavior(*boss.m_IdleBehavior, false, 0);  // it stands for good
    std::vector<float> speeds;
    EnemyGunModel gun;
    gun.m_FireType = FireType::RoundShoot;
    gun.m_BulletsPerShot = 42;
    gun.m_BulletSpeed = 8;
    gun.m_BatchCount = 1;
    Prefab<E_BulletController> none;  // the template of a burst that cannot fire
    const auto burst = [&](int petals, int perShot, bool ready) {
        gun.m_BulletsPerShot = perShot;
        return BossBurst{
            .gun = gun, .petals = petals, .bullet = ready ? nullptr : &none, .fire = [&](Vec2, Vec2, float speed) {
                speeds.push_back(speed);
            }};
    };
    ASSERT_TRUE(boss.StartBurst(burst(5, 42, true)));
    ASSERT_TRUE(RunUntil([&] { return !boss.m_Attacking; }, 2));
    ASSERT_EQ(speeds.size(), 40u) << "5 petals of 8";
    for (int petal = 0; petal < 5; ++petal) {
        EXPECT_NEAR(speeds[petal * 8], 8, 1e-3) << "a petal starts at the gun's speed";
        EXPECT_NEAR(speeds[petal * 8 + 4], 4, 1e-3) << "and is slowest in its middle";
    }
    for (const auto& [petals, perShot, ready] : {std::tuple{6, 5, true}, {0, 0, true}, {5, 42, false}}) {
        SCOPED_TRACE(testing::Message() << petals << " petals, " << perShot << " a shot");
        speeds.clear();
        boss.m_Attacking = false;
        ASSERT_TRUE(boss.StartBurst(burst(petals, perShot, ready)));
        EXPECT_FALSE(boss.m_Attacking) << "the attack is finished";
        EXPECT_TRUE(speeds.empty());
    }
}

// With aim on fire a volley's batches turn to the target by its own gun's flag, while the first aim follows whichever
// gun the boss names for it (a bat's or a flower's main gun for their second guns).
TEST_F(BossMechanismsTest, AVolleyTurnsToTheTargetByItsOwnGunsFlag) {
    CycleBoss& boss = static_cast<CycleBoss&>(SpawnBoss("act1_golem1"));
    boss.m_CurrentSkill->IS_ACTIVE = false;
    boss.SwitchBehavior(*boss.m_IdleBehavior, false, 0);
    m_Hero->GetNode().SetPosition(boss.Position() + Vec2{6, 0});
    ASSERT_TRUE(RunUntil([&] { return boss.m_TargetAttack != nullptr; }, 2));
    boss.m_AimOnFire = true;
    EnemyGunModel gun;
    gun.m_BulletsPerShot = 1;
    gun.m_BatchCount = 1;
    gun.m_DefaultAimAngle = 90;
    const Vec2 up{0, 1};
    for (const auto& [ownFlag, firstFlag, toHero] : {std::tuple{true, false, true}, {false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "own gun aims " << ownFlag << ", first aim by " << firstFlag);
        gun.m_AimAtPlayer = ownFlag;
        std::vector<Vec2> fired;
        boss.m_Attacking = false;
        ASSERT_TRUE(
            boss.StartBurst({.gun = gun, .aimAtPlayer = firstFlag, .fire = [&](Vec2 from, Vec2 direction, float) {
                                 fired.push_back(toHero ? Normalized(m_Hero->Position() - from) : up);
                                 fired.push_back(direction);
                             }}));
        ASSERT_TRUE(RunUntil([&] { return !boss.m_Attacking; }, 2));
        ASSERT_EQ(fired.size(), 2u);
        EXPECT_NEAR(Distance(fired[0], fired[1]), 0, 1e-3);
    }
}

// The bat's round bullets home exactly when its own gun does, whatever the round gun's row says.
TEST_F(BossMechanismsTest, TheBatsRoundBulletsHomeWhenItsOwnGunHomes) {
    Act34_Bat3& bat = static_cast<Act34_Bat3&>(SpawnBoss("act34_bat3"));
    ASSERT_TRUE(RunUntil([&] { return bat.m_TargetAttack != nullptr; }, 2));
    ASSERT_TRUE(bat.m_RoundBulletConfig && bat.m_CurGun);
    ASSERT_FALSE(bat.m_RoundBulletConfig->m_Homing) << "the round gun's row flies straight";
    for (const bool homes : {true, false}) {
        SCOPED_TRACE(homes);
        bat.m_CurGun = bat.m_CurGun->Clone();
        bat.m_CurGun->m_Homing = homes;
        const auto live = [] {
            std::set<E_BulletController*> found;
            for (Node* node : InGameManager::GetEnemyBulletParent().Children())
                if (const Ref<E_BulletController> bullet = node->Get<E_BulletController>(); bullet && node->IsActive())
                    found.insert(bullet.Get());
            return found;
        };
        const std::set<E_BulletController*> before = live();
        bat.SpawnRoundBullet(bat.Position(), {1, 0});
        std::vector<E_BulletController*> fired;
        std::ranges::set_difference(live(), before, std::back_inserter(fired));
        ASSERT_EQ(fired.size(), 1u);
        const E_BulletController* bullet = fired[0];
        EXPECT_EQ(bullet->m_Homing, homes);
        EXPECT_EQ(bullet->m_TargetMove.Get() != nullptr, homes);
    }
}

// While it is on, the trail lays a patch where the boss stands at each interval, hurting by the boss's shot damage;
// a new interval counts from the next patch, and off stops it.
TEST_F(BossMechanismsTest, ATrailLaysPatchesAtItsPaceWhileItIsOn) {
    BossController& boss = SpawnBoss("act1_golem1");
    const Prefab<E_PoisonousSmoke> patch =
        GamePrefabManager::getInstance().e_PoisonousSmokePrefab.As<E_PoisonousSmoke>();
    ASSERT_TRUE(patch);
    const auto out = [&] { return Pool::SpawnedCount(*patch.Source()); };
    PoisonTrail trail(boss, patch, 0.5f, 30, 1);
    trail.On();
    EXPECT_EQ(out(), 1) << "the first at once";
    RunSeconds(1.1f);
    EXPECT_EQ(out(), 3);
    trail.SetInterval(0.25f);
    RunSeconds(1.1f);
    EXPECT_GE(out(), 6);
    trail.Off();
    const int laid = out();
    RunSeconds(1);
    EXPECT_EQ(out(), laid);
    EXPECT_FALSE(trail.IsOn());
}

// The arena's insets: in from the walls, out past them, and the middle of a walled square.
TEST_F(BossMechanismsTest, TheArenaKeepsItsInsetsAndFindsItsMiddle) {
    const std::optional<BossArena> in = BossArena::Current({1, 1});
    const std::optional<BossArena> wide = BossArena::Current({-1, 1});
    if (!in || !wide) FAIL() << "a walled square has an arena";
    EXPECT_EQ(in->min, (Vec2{-kHalfWidth + 1, -kHalfHeight + 1}));
    EXPECT_EQ(in->Clamp({100, -100}), (Vec2{kHalfWidth - 1, -kHalfHeight + 1}));
    EXPECT_EQ(in->Center(), std::optional<Vec2>(Vec2{0, 0}));
    EXPECT_EQ(wide->max, (Vec2{kHalfWidth + 1, kHalfHeight - 1}));
    for (int i = 0; i < 50; ++i) {
        const std::optional<Vec2> point = in->RandomPoint();
        if (!point) FAIL() << "a walled square always has a point";
        EXPECT_EQ(in->Clamp(*point), *point) << "a random point lies within the insets";
    }
}

}  // namespace
