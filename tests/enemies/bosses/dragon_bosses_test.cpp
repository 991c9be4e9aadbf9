#include <set>

#include "boss_fight_fixture.h"
#include "enemies/bosses/balrog_boss.h"
#include "enemies/bosses/dragon_bosses.h"
#include "enemies/bosses/moving_behaviors.h"
#include "enemies/bosses/shooting_behaviors.h"
#include "enemies/projectiles/bullet_kinds.h"
#include "enemies/units/zombie_dam_box.h"

namespace {

// At move speed 4 a run of ten units at 2.5 times it lasts a second and raises six shots a sixth of a second apart,
// the first as it sets off, each a pair of bullets square to the run. A dragon killed mid-run gets its touch back.
TEST_F(BossFightTest, ADragonsRunFiresSixSidePairsInItsSecond) {
    const Ref<EnemyController> placed = PlaceEnemy(Prefab<>::Load("Prefabs/GamePlay/Characters/Boss/act3_dragon1"),
                                                   {0, 5}, {.hp = 1e6f, .dmgShoot = 1, .dmgMelee = 1, .moveSpeed = 4});
    auto& dragon = static_cast<Act3_Dragon1&>(*placed->GetNode().Get<BossController>());
    DragonShootRunning& run = *dragon.m_ShootAndRunBehavior;
    const float touch = dragon.m_ZombieDamBox->m_DmgTouchModifier;
    std::vector<float> shots;
    run.OnShoot = [&shots] { shots.push_back(Time::Now()); };
    ASSERT_TRUE(RunUntil([&] { return run.isPunching; }, 60));
    const float start = Time::Now();
    EXPECT_FLOAT_EQ(dragon.m_ZombieDamBox->m_DmgTouchModifier, run.punchDmgModifier);
    ASSERT_TRUE(RunUntil([&] { return !run.isPunching; }, 2));
    EXPECT_NEAR(Time::Now() - start, 1, 0.05f);
    ASSERT_EQ(shots.size(), 6u);
    for (size_t i = 0; i < shots.size(); ++i) EXPECT_NEAR(shots[i] - start, static_cast<float>(i) / 6, 0.03f);
    EXPECT_FLOAT_EQ(dragon.m_ZombieDamBox->m_DmgTouchModifier, touch);

    const size_t before = FindAllOfType<E_BulletController>().size();
    dragon.SpawnSideBullets();
    RunFrames(1);
    EXPECT_EQ(FindAllOfType<E_BulletController>().size(), before + 2) << "a pair";

    ASSERT_TRUE(RunUntil([&] { return run.isPunching; }, 60));
    EXPECT_TRUE(dragon.DoHitted(Hit(1e7f, 9)));
    EXPECT_FLOAT_EQ(dragon.m_ZombieDamBox->m_DmgTouchModifier, touch) << "its death gave the touch back";
}

// The mega shot is one horizon bolt of the boss's own gun carrying the split gun, dropped every 1.5 units. A dragon
// that faces nowhere still sends it off.
TEST_F(BossFightTest, TheStormDragonsMegaShotCarriesItsSplitGun) {
    auto& dragon = static_cast<Act8_Dragon3&>(SpawnBoss("act8_dragon3"));
    ASSERT_TRUE(dragon.m_PrefabMegaBullet && dragon.m_PrefabSplitBullet);
    dragon.enemyDirection = {0, 0};
    dragon.DoMegaBullet();
    EXPECT_FALSE(dragon.m_Attacking) << "the attack is over once the bolt flies";
    const std::vector<Ref<E_HorizonBullet>> bolts = FindAllOfType<E_HorizonBullet>();
    ASSERT_EQ(bolts.size(), 1u);
    EXPECT_EQ(bolts[0]->bulletSideConfig, dragon.m_SplitBulletConfig);
    EXPECT_FLOAT_EQ(bolts[0]->m_ShootIntervals, 1.5f);
    EXPECT_FLOAT_EQ(bolts[0]->m_BulletData.m_BulletSpeed, dragon.m_CurGun->m_BulletSpeed);
    const Vec2 from = bolts[0]->Position();
    RunSeconds(0.2f);
    EXPECT_GT(Length(bolts[0]->Position() - from), 0.1f) << "it flies";
}

// What follows a pause, a wander, a breath or a run, with the hero just within reach of the flame or just beyond it,
// or with no target at all; and the flame itself.
TEST_F(BossFightTest, TheFireDragonBreathesOnlyOnAHeroWithinReach) {
    auto& dragon = static_cast<Act20_Dragon4&>(SpawnBoss("act20_dragon4"));
    const float reach = dragon.m_CheckDistance;
    const struct {
        BossBehavior* ended;
        float distance;
        std::set<const BossBehavior*> next;
    } kCases[] = {
        {dragon.m_IdleBehavior, reach, {dragon.m_FlameBreathBehavior}},
        {dragon.m_IdleBehavior, reach + 0.05f, {dragon.m_MoveRandomlyBehavior}},
        {dragon.m_MoveRandomlyBehavior, reach - 0.5f, {dragon.m_FlameBreathBehavior}},
        {dragon.m_MoveRandomlyBehavior, reach + 1, {dragon.m_ShootAndRunBehavior}},
        {dragon.m_FlameBreathBehavior, 1.0f, {dragon.m_ShootAndRunBehavior}},
        {dragon.m_ShootAndRunBehavior, 1.0f, {dragon.m_IdleBehavior}},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.distance);
        dragon.GetNode().SetPosition(m_Hero->Position() + Vec2{row.distance, 0});
        if (dragon.m_CurrentSkill) dragon.m_CurrentSkill->IS_ACTIVE = false;
        dragon.EndSkill(*row.ended);
        EXPECT_TRUE(row.next.contains(dragon.m_CurrentSkill.Get()));
    }
    dragon.m_TargetAttack = nullptr;
    dragon.m_CurrentSkill->IS_ACTIVE = false;
    dragon.m_ZombieData->m_EnemyMoveType = EnemyMoveType::Dive;  // so that it finds none again
    dragon.EndSkill(*dragon.m_MoveRandomlyBehavior);
    EXPECT_EQ(dragon.m_CurrentSkill.Get(), dragon.m_IdleBehavior) << "without a target it rests";
    dragon.m_ZombieData->m_EnemyMoveType = EnemyMoveType::Chase;

    // The flame hurts through the area its animation switches on, out of reach of the body's touch.
    RunFrames(1);
    dragon.GetNode().SetPosition(m_Hero->Position() - Vec2{1.8f, 0});
    dragon.m_CurrentSkill->IS_ACTIVE = false;
    dragon.SwitchBehavior(*dragon.m_FlameBreathBehavior, false, 0);
    const float hp = m_Hero->m_HeroDataCurrent->m_HP;
    ASSERT_TRUE(RunUntil([&] { return dragon.m_FlameBreathBehavior->isLockAim; }, 2));
    EXPECT_EQ(m_Hero->m_HeroDataCurrent->m_HP, hp) << "nothing hurts before the flame";
    ASSERT_TRUE(RunUntil([&] { return !dragon.m_FlameBreathBehavior->IS_ACTIVE; }, 2));
    EXPECT_LT(m_Hero->m_HeroDataCurrent->m_HP, hp) << "the flame burns";
}

}  // namespace
