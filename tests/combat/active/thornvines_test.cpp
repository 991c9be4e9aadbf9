// A patch of thornvines hurts whoever it touches once, however many of its boxes and however long, and leaves its
// poison valued at the hero's attack; the next patch hurts again, and a box still out after the growth hurts only
// whom its patch has spared.

#include "combat/active/thornvines.h"
#include "combat/active/thornvines_skill.h"
#include "combat/damage/dam_fx.h"
#include "combat/weapons/weapon_fixture.h"
#include "enemies/units/enemy_controller.h"

namespace {

class ThornvinesTest : public WeaponTest {
protected:
    ThornvinesTest() {
        Hero().m_DmgSkillWithBuff = 100;
        Hero().m_ATKCache = 0;  // poison that ticks nothing, so that the hits can be counted
    }

    ThornvinesSkill& Grow() {
        Shared<PerkModel> perk = Shipped(PerkType::Thornvines)->Clone();
        perk->m_ActivePerkStats[0].cooldown = 60;
        Skills().ApplyActivePerkSkill(perk);
        return Weapon<ThornvinesSkill>(PerkType::Thornvines);
    }
};

TEST_F(ThornvinesTest, AnEnemyOnTwoBoxesIsHurtOnceAPatchAndPoisonedAtTheHerosAttack) {
    EnemyController& enemy = Enemy(Hero().Position() + Vec2{0.4f, 0}, 1e6f);
    RunFrames(2);
    ThornvinesSkill& vines = Grow();
    const float hit = vines.m_CurrentSkillStat.dmgRatio * 100;
    RunSeconds(1.2f);
    EXPECT_NEAR(1e6f - enemy.m_HP, hit, 1e-2f);
    ASSERT_EQ(enemy.m_ListAppliedDamFX.size(), 1u);
    EXPECT_EQ(enemy.m_ListAppliedDamFX[0]->m_DamEffect, DamEffect::Poison);

    vines.SpawnVines();
    RunSeconds(1.2f);
    EXPECT_NEAR(1e6f - enemy.m_HP, 2 * hit, 1e-2f) << "once by each patch";
    RunSeconds(1);
    EXPECT_EQ(Out(ThornvinesSkill::kVinesPath), 0) << "back half a second after its growth";
}

TEST_F(ThornvinesTest, AfterItsGrowthAPatchStillHurtsOnlyWhomItHasNotHurt) {
    EnemyController& early = Enemy(Hero().Position() + Vec2{0.3f, 0}, 1e6f);
    RunFrames(2);
    const float hit = Grow().m_CurrentSkillStat.dmgRatio * 100;
    const Ref<Thornvines> patch = FindAllOfType<Thornvines>().front();
    RunSeconds(1.55f);
    ASSERT_FALSE(patch->IS_ACTIVE) << "grown";
    EnemyController& late = Enemy(Hero().Position() + Vec2{-0.3f, 0}, 1e6f);
    early.SetPosition(early.Position() + Vec2{0, 5});
    RunFrames(3);
    early.SetPosition(early.Position() - Vec2{0, 5});
    RunFrames(3);
    EXPECT_NEAR(1e6f - late.m_HP, hit, 1e-2f);
    EXPECT_NEAR(1e6f - early.m_HP, hit, 1e-2f);
}

}  // namespace
