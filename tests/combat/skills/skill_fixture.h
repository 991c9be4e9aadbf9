#pragma once

#include "combat/hero/hero_controller.h"
#include "combat/input/hero_control_event_handler.h"
#include "combat/skills/hero_active_skill.h"
#include "combat/skills/hero_skill_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/perks/perk_model.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/enemy_placement.h"
#include "engine/scene/prefab.h"
#include "fmt/format.h"
#include "run/core/in_game_manager.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"
#include "support/data_test.h"
#include "support/knight_run.h"

// A skill that counts its shots and reloads by the rule of its kind.
class CountingSkill : public HeroActiveSkill {
public:
    void UseSkill() override {
        ++m_Shots;
        EnterCooldown();
    }
    void EnterCooldown() override { currentCooldown = m_IsWeapon ? WeaponCooldown() : SkillCooldown(); }
    void StopSkill() override {
        ++m_Stops;
        HeroActiveSkill::StopSkill();
    }

    bool m_IsWeapon = false;
    int m_Shots = 0;
    int m_Stops = 0;
};

// The Knight's template in a run of its own, with the shipped enemies to hit. Its record has 1000 HP and 100 attack,
// and its hits are never critical unless a test says so.
class SkillTest : public KnightRun<ShippedDataTest> {
protected:
    HeroSkillController& Skills() { return *m_Hero->m_SkillsController; }

    // A skill object on the hero's template, registered as the template's own would be, in place of the template's.
    CountingSkill& AddSkill(PerkType perk, bool isWeapon = false) {
        if (HeroActiveSkill* shipped = Skills().GetSkill(EnumName(perk))) shipped->GetNode().DestroyNow();
        Node& node = Skills().GetNode().AddChild(EnumName(perk));
        CountingSkill& skill = node.Add<CountingSkill>();
        skill.perkName = perk;
        skill.m_IsWeapon = isWeapon;
        Skills().ResetData();
        return skill;
    }

    // A catalogue record with one stat row per cooldown.
    static Shared<PerkModel> Perk(PerkType type, PerkCategory category, std::vector<float> cooldowns = {1},
                                  std::vector<PerkType> prerequisites = {}) {
        auto perk = MakeShared<PerkModel>();
        perk->m_NameCode = EnumName(type);
        perk->m_PerkName = type;
        perk->m_Category = category;
        for (const float cooldown : cooldowns) perk->m_ActivePerkStats.push_back({.dmgRatio = 1, .cooldown = cooldown});
        perk->m_PerkCondition = std::move(prerequisites);
        return perk;
    }

    // A standing orc of the shipped catalogue, there to be hit.
    EnemyController& Enemy(Vec2 at, float hp = 1000) {
        const Ref<EnemyController> enemy =
            PlaceEnemy(Prefab<>::Load("Prefabs/GamePlay/Characters/Enemy/act1_orc1"), at, {.hp = hp, .dmgMelee = 0});
        EXPECT_TRUE(enemy);
        return *enemy;
    }
};
