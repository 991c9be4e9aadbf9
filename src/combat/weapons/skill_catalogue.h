#pragma once

#include "data/enums/perk_type.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

// The skill classes that a perk can set up. Each skill's own file registers it under the perk type it serves
// (GV_SKILL below), so a new skill edits no list; a hero's skill node gets one switched-off object of each.
namespace SkillCatalogue {

// Builds a perk's skill object under a hero's skill node.
using Setup = void (*)(Node& skills, PerkType perk);

struct Registrar {
    Registrar(PerkType perk, Setup setup);
};

// The skill of one perk as a child named after it, its `perkName` set, switched off until the perk is taken.
template <class Skill>
Skill& Add(Node& skills, PerkType perk) {
    Node& node = skills.AddChild(EnumName(perk));
    Skill& skill = node.Add<Skill>();
    skill.perkName = perk;
    node.SetActive(false);
    return skill;
}

}  // namespace SkillCatalogue

// Puts one object of every registered skill class under a hero's skill node, in the order of their perk types.
void AddHeroSkills(Node& skills);

// GV_SKILL(CrossbowSkill, Crossbow): the plain skill object of a perk type.
#define GV_SKILL(Skill, perk)                                            \
    static const SkillCatalogue::Registrar GV_JOIN(kSkill, __COUNTER__)( \
        PerkType::perk, [](Node& skills, PerkType type) { SkillCatalogue::Add<Skill>(skills, type); })

// GV_SKILL_SETUP(Axe, AddAxeSkill): a perk type whose skill needs more than its object, built by a Setup.
#define GV_SKILL_SETUP(perk, setup) \
    static const SkillCatalogue::Registrar GV_JOIN(kSkill, __COUNTER__)(PerkType::perk, setup)
