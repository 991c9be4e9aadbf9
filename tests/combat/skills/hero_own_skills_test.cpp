/*
 * Checks how skills that come with the hero or with gear are set up from the hero's data and the
 * perk records. The fixture adds the records first and then spawns the hero. A test places a skill
 * object under the hero, and applying the skills levels or activates it if its record allows. Perk
 * level-ups must leave these skills alone.
 */
#include "combat/gear/radiation_skills.h"
#include "data/catalogue/perks/db_perk.h"
#include "skill_fixture.h"

namespace {

class HeroOwnSkillsTest : public SkillTest {
protected:
    HeroOwnSkillsTest() {
        // Cooldowns of 9, 8 and 7 make the expected value 10 minus the level. The passive values
        // add up by level, 0.1 and then 0.2, giving 0.3 in total. RadiationKill lacks the
        // equipment mark on purpose of the gear test.
        AddRows<DBPerk>(R"([
            {"name_code": "Pointless", "category": "ActiveSkill", "data": {"hero": 1},
             "active_lv1": {"cooldown": 9}, "active_lv2": {"cooldown": 8}, "active_lv3": {"cooldown": 7},
             "passive_level_values": {"stats": [{"passive_stat": "bonus_gold", "passive_values": [0.1, 0.2]}]}},
            {"name_code": "RadiationIdle", "category": "ActiveSkill", "data": {"equipment": 1}},
            {"name_code": "RadiationKill", "category": "ActiveSkill"}])");
        Spawn();
    }

    // In place of the template's own object of that perk.
    template <class T>
    T& Add(PerkType perk) {
        // An existing object is destroyed at once, and perkName is set before ResetData, because
        // ResetData registers the skills found under the hero by that name.
        if (HeroActiveSkill* shipped = Skills().GetSkill(EnumName(perk))) shipped->GetNode().DestroyNow();
        T& skill = Skills().GetNode().AddChild(EnumName(perk)).Add<T>();
        skill.perkName = perk;
        Skills().ResetData();
        return skill;
    }
};

TEST_F(HeroOwnSkillsTest, AHerosOwnSkillTakesItsLevelFromItsRecordAndItsPassivesOnlyUpToIt) {
    Live().m_Stat_BonusGold = 0;
    Hero().m_HeroData->m_HeroSkills = {{PerkType::Pointless, 2}};
    Skills().ApplyHeroUniqueSkills();
    EXPECT_FLOAT_EQ(Live().m_Stat_BonusGold, 0) << "without its object on the hero, an active skill brings no passives";
    EXPECT_TRUE(Skills().m_UniqueSkills.empty());

    auto& own = Add<HeroUniqueSkill>(PerkType::Pointless);
    struct Case {
        int level, setUp;
        float gold;
    };
    // Level 0 still sets the skill up at level 1 but grants no passive. Going from 3 to 1 shows
    // that a lower record also lowers the skill.
    for (const Case& each : {Case{0, 1, 0}, Case{3, 3, 0.3f}, Case{1, 1, 0.1f}}) {
        // Cleared on each pass, so that the gold measured comes from this one call.
        Live().m_Stat_BonusGold = 0;
        Hero().m_HeroData->m_HeroSkills = {{PerkType::Pointless, each.level}};
        Skills().ApplyHeroUniqueSkills();
        EXPECT_EQ(own.m_Level, each.setUp) << each.level;
        EXPECT_FLOAT_EQ(own.m_CurrentSkillStat.cooldown, 10 - each.setUp);
        EXPECT_NEAR(Live().m_Stat_BonusGold, each.gold, 1e-5f) << each.level;
        EXPECT_EQ(Skills().m_UniqueSkills.size(), 1u) << "listed once";
    }
    own.LevelUp();
    EXPECT_EQ(own.m_Level, 1) << "perks never level a hero's own skill";
    own.SetLevel(2);
    EXPECT_EQ(own.m_Level, 2);
    own.SetLevel(4);
    EXPECT_EQ(own.m_Level, 2) << "beyond its rows nothing changes";
}

TEST_F(HeroOwnSkillsTest, AGearSkillIsSetUpOnceAndOnlyFromAGearRecord) {
    auto& idle = Add<RadiationFollowSkill>(PerkType::RadiationIdle);
    auto& kill = Add<RadiationSeparateSkill>(PerkType::RadiationKill);
    EXPECT_EQ(idle.m_Hero.Get(), m_Hero.Get()) << "registration names the hero of gear skills";
    Skills().ApplyEquipmentPerkSkill(EquipmentPerkSkill::RadiationIdle);
    // The repeated call must not list the skill twice, which the size check below proves.
    Skills().ApplyEquipmentPerkSkill(EquipmentPerkSkill::RadiationIdle);
    Skills().ApplyEquipmentPerkSkill(EquipmentPerkSkill::RadiationKill);
    EXPECT_TRUE(idle.m_Active);
    EXPECT_FALSE(kill.m_Active) << "its record is not marked as gear";
    ASSERT_EQ(Skills().m_EquipmentPerkSkills.size(), 1u);
    idle.LevelUp();
    EXPECT_EQ(idle.m_Level, 1);

    // This pause can be undone by ReActivateSkill, whereas DeactiveAllSkill also resets the level
    // and hides the object.
    Skills().DeactiveSkill();
    EXPECT_FALSE(idle.m_Active);
    Skills().ReActivateSkill();
    EXPECT_TRUE(idle.m_Active);
    Skills().DeactiveAllSkill();
    EXPECT_EQ(idle.m_Level, 0) << "reset to idle";
    EXPECT_FALSE(idle.GetNode().IsActiveSelf());
}

}  // namespace
