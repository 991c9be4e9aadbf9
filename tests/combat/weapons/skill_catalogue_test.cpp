// Every weapon and card skill of the shipped perks has its skill object on the hero, found by its perk's name and
// serving that perk, so a pick of any of them sets a skill up.

#include "weapon_fixture.h"

namespace {

class SkillCatalogueTest : public WeaponTest {};

TEST_F(SkillCatalogueTest, EveryShippedWeaponAndCardSkillHasItsSkillOnTheHero) {
    int found = 0;
    for (const Shared<PerkModel>& perk : DBHelper::GetListPerkModels()) {
        const bool fires = perk->m_Category == PerkCategory::Weapon || perk->m_Category == PerkCategory::ActiveSkill;
        if (!fires || perk->m_IsHeroUnique || perk->m_IsFromEquipment) continue;
        SCOPED_TRACE(perk->m_NameCode);
        HeroActiveSkill* skill = Skills().GetSkill(EnumName(perk->m_PerkName));
        ASSERT_TRUE(skill);
        EXPECT_EQ(skill->perkName, perk->m_PerkName);
        EXPECT_FALSE(skill->m_Active) << "off until it is picked";
        ++found;
    }
    EXPECT_GE(found, 24 + 29) << "the twelve weapons and their evolutions, and the card skills";
}

}  // namespace
