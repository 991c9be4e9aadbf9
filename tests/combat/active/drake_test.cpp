#include "combat/active/drake.h"
#include "combat/active/drake_skill.h"
#include "combat/weapons/weapon_fixture.h"

namespace {

using DrakeTest = WeaponTest;

// An endless run's resume activates the skill of a drake that is already out. A second firing routine beside the
// first would double its fire.
TEST_F(DrakeTest, ADrakeActivatedAgainWhileOutStartsOverAndBreathesOneBurstAtATime) {
    Skills().ApplyActivePerkSkill(Shipped(PerkType::FireDrake));
    auto& skill = Weapon<FireDrakeSkill>(PerkType::FireDrake);
    ASSERT_TRUE(skill.m_DrakeInstance);
    const Drake& drake = *skill.m_DrakeInstance;
    skill.ActivateSkill();
    skill.ActivateSkill();
    EXPECT_EQ(Out(FireDrakeSkill::kDrakePath), 1) << "one drake a skill";
    EXPECT_EQ(Out(Drake::kFireBoltPath), 0);
    RunSeconds(drake.m_DelayAtk + 0.1f);
    EXPECT_EQ(Out(Drake::kFireBoltPath), skill.m_CurrentSkillStat.projectileCount);

    // Its death stops the breathing; a stopped run leaves nothing out.
    Hero().m_OnDie();
    const int flying = Out(Drake::kFireBoltPath);
    RunSeconds(drake.m_FireRate + drake.m_DelayAtk + 0.1f);
    EXPECT_LE(Out(Drake::kFireBoltPath), flying) << "no new burst after the hero's death";
    m_Run->StopHeroSkill();
    RunSeconds(skill.m_CurrentSkillStat.duration + 1);
    EXPECT_EQ(Out(FireDrakeSkill::kDrakePath), 0);
    EXPECT_EQ(Out(Drake::kFireBoltPath), 0);
}

}  // namespace
