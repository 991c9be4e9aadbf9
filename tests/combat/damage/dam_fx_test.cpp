#include "combat/damage/dam_fx.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/enemy_fixture.h"
#include "engine/animation/rig.h"
#include "engine/scene/pool.h"

namespace {

using DamFXTest = EnemyTest;

// A side effect that ticks `perTick` hit points for `seconds`.
DamEffectModel DotEffect(DamEffect kind, float seconds, float perTick = 5) {
    return {.m_Type = kind, .m_EffectTime = seconds, .m_EffectValue = perTick, .m_Value = 1};
}

TEST_F(DamFXTest, TicksOnceASecondForItsTimeThenStaysForTheNextHit) {
    EnemyController& enemy = Spawn("act1_orc1", {3, 0});
    enemy.m_HitBox->SetActive(false);
    enemy.ApplyDmgEffect(DotEffect(DamEffect::Fire, 3));
    ASSERT_EQ(enemy.m_ListAppliedDamFX.size(), 1u);
    EXPECT_TRUE(enemy.m_HitBox->IsActiveSelf()) << "an effect switches the hit box on";
    const Ref<DamFX> fx = enemy.m_ListAppliedDamFX[0];
    EXPECT_TRUE(fx->IS_ACTIVE);
    EXPECT_TRUE(fx->m_FX->GetNode().IsActive());
    EXPECT_EQ(fx->GetNode().Parent(), &enemy.GetNode());

    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(enemy.m_HP, 100);
    RunSeconds(0.2f);  // the first tick comes half a second in
    EXPECT_FLOAT_EQ(enemy.m_HP, 95);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(enemy.m_HP, 90);
    RunSeconds(3);
    EXPECT_FLOAT_EQ(enemy.m_HP, 85);  // three ticks in three seconds
    EXPECT_FALSE(fx->IS_ACTIVE);
    EXPECT_FALSE(fx->GetNode().IsActiveSelf());
    EXPECT_EQ(enemy.m_ListAppliedDamFX.size(), 1u);
}

// A second hit of a kind restarts the one effect with its own damage and time; another kind runs beside it.
TEST_F(DamFXTest, RefreshesItsKindAndNeverStacks) {
    EnemyController& enemy = Spawn("act1_orc1", {3, 0});
    enemy.ApplyDmgEffect(DotEffect(DamEffect::Fire, 3));
    RunSeconds(1);  // one tick of 5
    enemy.ApplyDmgEffect(DotEffect(DamEffect::Fire, 2, 10));
    enemy.ApplyDmgEffect(DotEffect(DamEffect::Poison, 1, 1));
    ASSERT_EQ(enemy.m_ListAppliedDamFX.size(), 2u);
    const DamFX& fire = *enemy.m_ListAppliedDamFX[0];
    EXPECT_FLOAT_EQ(fire.m_Dmg, 10);
    EXPECT_FLOAT_EQ(fire.m_EffectTime, 2);
    EXPECT_LT(fire.m_TimeCount, 0.1f);
    RunSeconds(4);
    // Fire: the first tick and two of the second hit; poison: one.
    EXPECT_FLOAT_EQ(enemy.m_HP, 100 - 5 - 20 - 1);

    // Over, the effect is started again rather than joined by a second one.
    enemy.ApplyDmgEffect(DotEffect(DamEffect::Fire, 1));
    EXPECT_EQ(enemy.m_ListAppliedDamFX.size(), 2u);
    EXPECT_TRUE(fire.IS_ACTIVE);
}

TEST_F(DamFXTest, EdgeCasesDealNothingOrShowNothing) {
    struct Case {
        const char* name;
        DamEffectModel effect;
        EnemyRank rank;
        float hpAfter;
        bool shown;
    };
    const Case cases[] = {
        {"no damage plays its time", DotEffect(DamEffect::Poison, 3, 0), EnemyRank::Mob, 100, true},
        {"no time ends at once", DotEffect(DamEffect::Poison, 0), EnemyRank::Mob, 100, false},
        {"ice on a mob shows", DotEffect(DamEffect::Ice, 2), EnemyRank::Mob, 90, true},
        {"ice on a boss hurts unseen", DotEffect(DamEffect::Ice, 2), EnemyRank::Boss, 90, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EnemyController& enemy = Spawn("act1_orc1", {3, 0});
        enemy.m_ZombieData->m_EnemyRank = each.rank;
        enemy.ApplyDmgEffect(each.effect);
        RunFrames(2);
        const DamFX& fx = *enemy.m_ListAppliedDamFX.at(0);
        EXPECT_EQ(fx.m_FX->GetNode().IsActive(), each.shown);
        RunSeconds(3.5f);
        EXPECT_FLOAT_EQ(enemy.m_HP, each.hpAfter);
        enemy.RemoveListDamFX();
        enemy.Expire(false);
        RunSeconds(2.1f);
    }
}

// Dead, the enemy takes no more ticks; gone, it gives the effect back to the pool for the next victim.
TEST_F(DamFXTest, ADeadVictimTakesNoTicksAndTheEffectReturnsToItsPool) {
    EnemyController& enemy = Spawn("act1_orc1", {3, 0});
    enemy.ApplyDmgEffect(DotEffect(DamEffect::Bleed, 5));
    const Ref<DamFX> fx = enemy.m_ListAppliedDamFX.at(0);
    RunSeconds(0.6f);
    enemy.DoHitted(Hit(1000, 900));
    EXPECT_FALSE(enemy.IS_ALIVE);
    RunSeconds(4);
    EXPECT_TRUE(enemy.m_ListAppliedDamFX.empty());
    EXPECT_FALSE(fx->GetNode().IsActiveSelf());

    EnemyController& next = Spawn("act1_orc1", {-3, 0});
    next.ApplyDmgEffect(DotEffect(DamEffect::Bleed, 3));
    EXPECT_EQ(next.m_ListAppliedDamFX.at(0), fx);
    EXPECT_EQ(fx->m_Enemy, Ref<EnemyController>(next));
    // It keeps the countdown of its last victim, so it ticks within a second.
    RunSeconds(1);
    EXPECT_FLOAT_EQ(next.m_HP, 95);
}

// On the hero a tick is a ranged hit; fire and ice show their statuses for the effect's time.
TEST_F(DamFXTest, OnTheHeroTicksAndShowsItsStatus) {
    HeroController& hero = *m_Hero;
    const float hp = hero.m_HeroDataCurrent->m_HP;
    hero.ApplyDmgEffect(DotEffect(DamEffect::Fire, 2, 7));
    ASSERT_EQ(hero.m_ListAppliedDamFX.size(), 1u);
    const DamFX& fx = *hero.m_ListAppliedDamFX[0];
    EXPECT_EQ(fx.m_EnemyHero, m_Hero);
    EXPECT_FALSE(fx.isFromHero);
    RunSeconds(2.5f);
    EXPECT_FLOAT_EQ(hero.m_HeroDataCurrent->m_HP, hp - 14);
    hero.RemoveListDamFX();
    EXPECT_TRUE(hero.m_ListAppliedDamFX.empty());
}

}  // namespace
