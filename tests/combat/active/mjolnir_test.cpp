// Mjolnir's strikes fall on the enemies near the hero, each hurting once; the stormbreaker's patches hit for their
// share of the strike.

#include "combat/active/mjolnir.h"
#include "combat/active/mjolnir_skill.h"
#include "combat/active/stormbreaker_sub.h"
#include "combat/weapons/weapon_fixture.h"
#include "enemies/units/enemy_controller.h"

namespace {

class MjolnirTest : public WeaponTest {
protected:
    // With the attack fixed at 100, an expected hit is simply the skill's damage ratio times 100.
    MjolnirTest() { Hero().m_DmgSkillWithBuff = 100; }
};

TEST_F(MjolnirTest, AllStrikesOfASeriesFallOnTheOnlyEnemyNearAndEachHurtsItOnce) {
    EnemyController& enemy = Enemy({2, 1}, 1e6f);
    RunFrames(2);
    Shared<PerkModel> perk = Shipped(PerkType::Mjolnir)->Clone();
    perk->m_ActivePerkStats[0].projectileCount = 3;
    Skills().ApplyActivePerkSkill(perk);
    const float hit = Weapon<MjolnirSkill>(PerkType::Mjolnir).m_CurrentSkillStat.dmgRatio * 100;
    // Strikes come at about 0, 0.1 and 0.2 s, so 0.05 s in only the first is out, and by 0.27 s
    // all three are, none having finished its animation yet.
    RunSeconds(0.05f);
    EXPECT_EQ(Out(MjolnirSkill::kStrikePath), 1);
    RunSeconds(0.22f);
    EXPECT_EQ(Out(MjolnirSkill::kStrikePath), 3) << "0.1 s apart";
    for (const Ref<Mjolnir>& strike : FindAllOfType<Mjolnir>())
        EXPECT_NEAR(Distance(strike->Position(), enemy.Position()), 0, 0.05f);
    RunSeconds(1);
    EXPECT_NEAR(1e6f - enemy.m_HP, 3 * hit, 1e-2f);
    EXPECT_EQ(Out(MjolnirSkill::kStrikePath), 0) << "each ended with its animation";
}

TEST_F(MjolnirTest, AStormbreakerPatchHitsForItsShareOfTheStrike) {
    // A share of 0 stands for a perk without the key, where the ratio must fall back to 1. With
    // 0.5, a patch deals half of 100 times the skill's damage ratio.
    for (const float share : {0.0f, 0.5f}) {
        SCOPED_TRACE(share);
        Shared<PerkModel> perk = Shipped(PerkType::Stormbreaker)->Clone();
        perk->m_Data.clear();
        if (share > 0) perk->m_Data["sub_dmg_ratio"] = share;
        Skills().ApplyActivePerkSkill(perk);
        auto& skill = Weapon<StormbreakerSkill>(PerkType::Stormbreaker);
        EXPECT_FLOAT_EQ(skill.m_StormbreakerSubRatio, share > 0 ? share : 1);
        RunSeconds(0.6f);
        const std::vector<Ref<StormbreakerSub>> patches = FindAllOfType<StormbreakerSub>();
        ASSERT_FALSE(patches.empty());
        EXPECT_FLOAT_EQ(patches[0]->m_Dmg, 100 * skill.m_CurrentSkillStat.dmgRatio * skill.m_StormbreakerSubRatio);
        // The second round applies the same perk type again, so the skill is stopped, its ratio
        // put back and the active list emptied first. The second that follows lets the patches
        // still out go back to the pool before they are counted.
        m_Run->StopHeroSkill();
        skill.DeactivateSkill();
        skill.m_StormbreakerSubRatio = 1;
        Skills().m_ListActiveSkill.clear();
        RunSeconds(1);
        EXPECT_EQ(Out(StormbreakerSkill::kPatchPath), 0);
    }
}

}  // namespace
