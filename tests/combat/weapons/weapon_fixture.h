#pragma once

#include "combat/skills/skill_fixture.h"
#include "data/catalogue/perks/perks.h"
#include "engine/scene/pool.h"
#include "engine/scene/template.h"

// The Knight with its shipped weapons, a weapon attack of 100, and the shipped weapon rows.
class WeaponTest : public SkillTest {
protected:
    WeaponTest() {
        Spawn({0, 0});
        Hero().m_DmgWithBuff = 100;
    }

    static Shared<PerkModel> Shipped(PerkType type) {
        Shared<PerkModel> perk = DBHelper::GetPerkModelByNameCode(EnumName(type));
        EXPECT_TRUE(perk) << EnumName(type);
        if (perk->m_PerkCondition.empty()) EXPECT_EQ(perk->m_ActivePerkStats.size(), 5u) << "levels to evolve from";
        return perk;
    }

    // The shipped perk with only one level, the given one, as its first.
    static Shared<PerkModel> AtLevel(PerkType type, int level) {
        Shared<PerkModel> perk = Shipped(type)->Clone();
        perk->m_ActivePerkStats = {Shipped(type)->m_ActivePerkStats[level - 1]};
        return perk;
    }

    template <class Skill>
    Skill& Weapon(PerkType type) {
        auto* skill = dynamic_cast<Skill*>(Skills().GetSkill(EnumName(type)));
        EXPECT_TRUE(skill);
        return *skill;
    }

    static int Out(const char* path) { return Pool::SpawnedCount(*Templates::Find(path)); }
};
