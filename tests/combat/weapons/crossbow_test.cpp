/*
 * Runs the crossbow and its evolved repeater against enemies of known health and reads the outcome
 * from the health they lose, a hit costing the damage ratio times 100. Enemies are placed and two
 * frames run before the weapon is taken, because the first bolt leaves at once and needs its
 * target there. The waits are cut to the rhythm of bolts and reloads, so that a known number of
 * volleys falls into each. Counts of bolts still out show what a stop leaves in flight.
 */
#include "combat/weapons/crossbow_skill.h"

#include "combat/skills/cooldown_bar.h"
#include "enemies/units/enemy_controller.h"
#include "weapon_fixture.h"

namespace {

class CrossbowTest : public WeaponTest {
protected:
    CrossbowSkill& Crossbow() { return Weapon<CrossbowSkill>(PerkType::Crossbow); }
};

TEST_F(CrossbowTest, ShootsTheNearestEnemyInReachAtOnceAndThenOnEachReload) {
    EnemyController& near = Enemy({3, 0.5f}, 100000);
    EnemyController& far = Enemy({-4.5f, 0}, 100000);
    EnemyController& outside = Enemy({0, -6}, 100000);
    RunFrames(2);
    Skills().ApplyActivePerkSkill(Shipped(PerkType::Crossbow));
    EXPECT_EQ(Skills().GetWeaponSkill(), &Crossbow());
    EXPECT_TRUE(Hero().m_AutoAim);
    ASSERT_TRUE(Hero().m_CooldownBar);
    EXPECT_TRUE(Hero().m_CooldownBar->GetNode().IsActiveSelf()) << "the reload bar goes up with the weapon";
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(near.m_HP, 100000 - 100) << "the first bolt leaves as the crossbow is taken";

    // One bolt, its pause, then a reload of 1 s: a volley every 1.2 s.
    RunSeconds(2.4f);
    // Volleys leave at 0, 1.2 and 2.4 s, and 0.4 + 2.4 = 2.8 s have passed, which makes three hits
    // of 100.
    EXPECT_FLOAT_EQ(near.m_HP, 100000 - 300);
    EXPECT_FLOAT_EQ(far.m_HP, 100000);
    EXPECT_FLOAT_EQ(outside.m_HP, 100000) << "beyond the crossbow's reach";

    // The nearest one gone, the next volley finds the next nearest.
    Pool::Despawn(near.GetNode());
    // This takes the clock from 2.8 to 4.4 s, past the volley at 3.6 s and short of the one at 4.8
    // s, so the far enemy is hit exactly once.
    RunSeconds(1.6f);
    EXPECT_FLOAT_EQ(far.m_HP, 100000 - 100);
}

TEST_F(CrossbowTest, EachLevelsBoltsDamageAndReloadAreItsRows) {
    CrossbowSkill& crossbow = Crossbow();
    const auto rows = Shipped(PerkType::Crossbow)->m_ActivePerkStats;
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        const ActivePerkStat& row = rows[level - 1];
        EnemyController& enemy = Enemy({2.5f, 0}, 100000);
        RunFrames(2);
        crossbow.m_Hero = m_Hero;
        crossbow.SetSkill(AtLevel(PerkType::Crossbow, level));
        // Each bolt takes 0.2 s of the volley and 0.1 s more lets the last one land: 0.7 s for
        // three bolts. The wait must end before the reload does, or a second volley would add its
        // damage.
        RunSeconds(0.2f * static_cast<float>(row.projectileCount) + 0.1f);
        EXPECT_NEAR(enemy.m_HP, 100000 - row.projectileCount * row.dmgRatio * 100, 0.01f);
        EXPECT_FALSE(crossbow.m_IsUsingSkill);
        EXPECT_FLOAT_EQ(crossbow.cooldownValue, row.cooldown);
        crossbow.DeactivateSkill();
        Pool::Despawn(enemy.GetNode());
        RunSeconds(1);
    }
    // Levelling takes the next row, doubled for a hero whose gear doubles weapon damage.
    m_Hero->m_HeroData->m_WeaponDmgX2 = true;
    crossbow.SetSkill(Shipped(PerkType::Crossbow));
    crossbow.LevelUp();
    EXPECT_FLOAT_EQ(crossbow.m_CurrentSkillStat.dmgRatio, rows[1].dmgRatio * 2);
    EXPECT_EQ(crossbow.m_CurrentSkillStat.projectileCount, rows[1].projectileCount);
}

TEST_F(CrossbowTest, ABoltFliesPastWhatRefusesItsHitAndEndsInTheFirstEnemyThatTakesIt) {
    const Ref<EnemyController> post =
        PlaceEnemy(Prefab<>::Load("Prefabs/GamePlay/Characters/Enemy/WoodenFence"), {1.5f, 0}, {.dmgMelee = 0});
    ASSERT_TRUE(post);
    EnemyController& first = Enemy({3, 0}, 100000);
    EnemyController& second = Enemy({4, 0}, 100000);
    RunFrames(2);
    // If the post could not be hit at all, a bolt reaching the enemy behind it would prove nothing
    // about refused hits.
    ASSERT_TRUE(post->CanHitted()) << "the post stands in the bolt's way";
    Skills().ApplyActivePerkSkill(Shipped(PerkType::Crossbow));
    // Long enough for the single bolt to arrive, and well before the next volley at 1.2 s.
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(first.m_HP, 100000 - 100);
    EXPECT_FLOAT_EQ(second.m_HP, 100000) << "a bolt that is not piercing ends in the first";
    EXPECT_EQ(Out(CrossbowSkill::kBoltPath), 0);
}

TEST_F(CrossbowTest, WithNobodyInReachItShootsNothingAndReloadsAndCutsAreHeldAtTheCap) {
    Enemy({5.5f, 0}, 1000);  // exactly at the reach is not in it
    RunFrames(2);
    Live().m_Stat_CooldownReduction = 0.9f;
    Live().m_Stat_CooldownReductionPerk = 0.5f;
    Skills().ApplyActivePerkSkill(Shipped(PerkType::Crossbow));
    RunFrames(1);
    EXPECT_EQ(Out(CrossbowSkill::kBoltPath), 0);
    EXPECT_FALSE(Crossbow().m_IsUsingSkill);
    EXPECT_TRUE(Hero().IsEmptyAim());
    // The cut of 0.9 is held at 0.75 and leaves a quarter; the perk's cut of 0.5 then halves that,
    // so a reload of 1 s becomes 0.125 s.
    EXPECT_NEAR(Crossbow().cooldownValue, 1.0f * 0.25f * 0.5f, 1e-5f);
}

TEST_F(CrossbowTest, ADeathStopsTheVolleyAndAStoppedRunSendsEveryBoltBack) {
    EnemyController& enemy = Enemy({5, 0}, 100000);
    RunFrames(2);
    const Shared<PerkModel> volley = AtLevel(PerkType::Crossbow, 5);
    Skills().ApplyActivePerkSkill(volley);
    // Bolts leave at 0, 0.2 and 0.4 s, so stopping at 0.25 s catches the volley between its second
    // and third.
    RunSeconds(0.25f);
    EXPECT_EQ(Out(CrossbowSkill::kBoltPath), 2) << "two of three bolts are on their way";
    Skills().DeactiveSkill();
    RunSeconds(1);
    // Exactly two hits: the bolts already in flight still land after the stop, and the third is
    // not shot.
    EXPECT_NEAR(enemy.m_HP, 100000 - 2 * volley->m_ActivePerkStats[0].dmgRatio * 100, 0.01f);
    EXPECT_EQ(Out(CrossbowSkill::kBoltPath), 0);

    Skills().ReActivateSkill();
    RunSeconds(1.5f);
    EXPECT_LT(enemy.m_HP, 100000 - 2 * volley->m_ActivePerkStats[0].dmgRatio * 100) << "it fires again";
    EXPECT_GT(Out(CrossbowSkill::kBoltPath), 0);
    // Stopping the run takes back bolts in mid-flight at once, where stopping the skill let them
    // finish.
    m_Run->StopHeroSkill();
    EXPECT_EQ(Out(CrossbowSkill::kBoltPath), 0);
}

TEST_F(CrossbowTest, TheRepeaterTakesTheCrossbowsPlaceAndLoosesItsVolleyTwiceAsFast) {
    EnemyController& enemy = Enemy({2.5f, 0}, 100000);
    RunFrames(2);
    // The first pick gives the weapon and the four after it raise it to level 5.
    for (int level = 1; level <= 5; ++level) Skills().ApplyActivePerkSkill(Shipped(PerkType::Crossbow));
    RunSeconds(2);
    // The crossbow has been hurting this enemy for two seconds, so the repeater's damage is
    // measured from here and not from full health.
    const float before = enemy.m_HP;
    Skills().ApplyActivePerkSkill(Shipped(PerkType::RepeaterCrossbow));
    auto& repeater = Weapon<RepeaterCrossbowSkill>(PerkType::RepeaterCrossbow);
    EXPECT_EQ(Skills().GetWeaponSkill(), &repeater);
    EXPECT_FALSE(Crossbow().m_Active);
    const ActivePerkStat& row = repeater.m_CurrentSkillStat;
    RunSeconds(0.1f * static_cast<float>(row.projectileCount) + 0.15f);
    EXPECT_NEAR(enemy.m_HP, before - row.projectileCount * row.dmgRatio * 100, 0.01f);
    EXPECT_EQ(Out(CrossbowSkill::kBoltPath), 0) << "the repeater shoots bolts of its own";
    m_Run->StopHeroSkill();
    EXPECT_EQ(Out(RepeaterCrossbowSkill::kBoltPath), 0);
}

}  // namespace
