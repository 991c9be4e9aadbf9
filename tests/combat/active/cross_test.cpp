// The cross's aura: who stands in it is hurt on entry and every 2 s, mobs are slowed and bosses are not; the gear
// trades size for damage; and a cross skill that holds some other perk shows no aura.

#include "combat/active/cross_effect.h"
#include "combat/active/cross_skill.h"
#include "combat/weapons/weapon_fixture.h"
#include "enemies/units/enemy_controller.h"

namespace {

// The skill attack of 100 turns a damage ratio straight into HP: the expected hit is the ratio
// times 100.
class CrossTest : public WeaponTest {
protected:
    CrossTest() { Hero().m_DmgSkillWithBuff = 100; }

    CrossSkill& Take(PerkType type = PerkType::Cross) {
        Skills().ApplyActivePerkSkill(Shipped(type));
        return Weapon<CrossSkill>(type);
    }

    // Walking at 2 units a second, by a record of its own.
    static void Walking(EnemyController& enemy) {
        // The enemy gets its own copy of the record, so marking one as a boss or changing its
        // speed cannot reach another enemy that shares it.
        enemy.m_ZombieData = ShareCopy(ZombieModel(*enemy.m_ZombieData));
        enemy.m_ZombieData->m_MoveSpeed = enemy.m_MoveSpeed = 2;
    }
    // Holds only for an enemy set up by Walking: the aura halves its speed of 2 to exactly 1.
    static bool Slowed(const EnemyController& enemy) { return enemy.m_MoveSpeed == 1; }
};

TEST_F(CrossTest, WhoStandsInTheAuraIsHurtOnEntryAndEveryTwoSecondsAndOnlyAMobIsSlowed) {
    constexpr float kHP = 1e6f;
    EnemyController& mob = Enemy({0.8f, 0}, kHP);
    EnemyController& boss = Enemy({-0.8f, 0}, kHP);
    Walking(mob);
    Walking(boss);
    // Must follow Walking, which gave this enemy its own record; otherwise the mob might become a
    // boss too.
    boss.m_ZombieData->m_BossNameCode = BossNameCode::act1_golem1;
    RunFrames(2);
    const float hit = Take().m_CurrentSkillStat.dmgRatio * 100;

    for (const int hits : {1, 2, 3}) {
        // Checks fall at 0.2, 2.2 and 4.2 s, clear of the strikes near 0, 2 and 4 s, so the totals
        // are one, two and three hits.
        RunSeconds(hits == 1 ? 0.2f : 2);
        SCOPED_TRACE(hits);
        EXPECT_NEAR(kHP - mob.m_HP, hits * hit, 1e-2f);
        EXPECT_NEAR(kHP - boss.m_HP, hits * hit, 1e-2f);
        EXPECT_TRUE(Slowed(mob));
        EXPECT_FALSE(Slowed(boss));
    }
}

TEST_F(CrossTest, TheRangeGearMakesTheAuraSmallerAndBothGearsAddUpIntoOneMultiplierAboveOne) {
    struct Case {
        float rangeDmg, dmg;
        float size, damage;  // of the row's
    };
    // Any range gear shrinks the aura to 0.75. Damage is the sum of both gears, 1.5 + 1.2 = 2.7,
    // but never less than 1: sums of 0.8 and 0.5 leave it at 1.
    for (const Case& gear : {Case{1.5f, 0, 0.75f, 1.5f}, Case{1.5f, 1.2f, 0.75f, 2.7f}, Case{0, 0.8f, 1, 1},
                             Case{0, 1.2f, 1, 1.2f}, Case{0.5f, 0, 0.75f, 1}}) {
        SCOPED_TRACE(fmt::format("{} {}", gear.rangeDmg, gear.dmg));
        // Gear is set before the skill is taken, so that the aura is built with it.
        Hero().m_HeroData->m_Stat_Cross_RangeDMG = gear.rangeDmg;
        Hero().m_HeroData->m_Stat_Cross_DMG = gear.dmg;
        const ActivePerkStat row = Shipped(PerkType::Cross)->m_ActivePerkStats[0];
        CrossSkill& cross = Take();
        EXPECT_FLOAT_EQ(cross.m_CurrentSkillStat.size, row.size * gear.size);
        EXPECT_FLOAT_EQ(cross.m_CrossEffect->GetNode().LocalScale().x, row.size * gear.size);
        // The run's perk scale multiplies the damage but not the size.
        EXPECT_FLOAT_EQ(cross.m_CrossEffect->m_DmgRatio,
                        row.dmgRatio * GameDataManager::getInstance().m_PerkScale * gear.damage);
        cross.DeactivateSkill();
        Skills().m_ListActiveSkill.clear();
    }
}

TEST_F(CrossTest, TheHolyCrossHasAnAuraOfItsOwnAndACrossHoldingAnyOtherPerkShowsNone) {
    CrossSkill& holy = Take(PerkType::HolyCross);
    EXPECT_TRUE(holy.m_CrossEffect->IS_ACTIVE);
    EXPECT_TRUE(holy.m_CrossEffect->IsActive());
    EXPECT_FALSE(Weapon<CrossSkill>(PerkType::Cross).m_CrossEffect->IsActive());

    // Swapping the perk under a live aura shows that UseSkill also switches off one already on,
    // both its own flag and its activity.
    holy.m_SkillData = Shipped(PerkType::Torch);
    holy.UseSkill();
    EXPECT_FALSE(holy.m_CrossEffect->IS_ACTIVE);
    EXPECT_FALSE(holy.m_CrossEffect->IsActive());
}

}  // namespace
