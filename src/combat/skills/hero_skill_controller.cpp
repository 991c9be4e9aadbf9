#include "combat/skills/hero_skill_controller.h"

#include "combat/skills/hero_active_skill.h"

// TODO(combat): turning perks into running skills, their levels, cooldowns, evolutions and the equipment perks; until
// then a registry that finds a skill by name.

void HeroSkillController::ResetData() {}

void HeroSkillController::DeactiveSkill() {}

void HeroSkillController::DeactiveAllSkill() {}

void HeroSkillController::ReActivateSkill() {}

void HeroSkillController::ApplyHeroUniqueSkills() {}

void HeroSkillController::ApplyEquipmentPerkSkill(EquipmentPerkSkill) {}

void HeroSkillController::ApplyPassivePerk(const Shared<PerkModel>&) {}

void HeroSkillController::ApplyActivePerkSkill(const Shared<PerkModel>&) {}

HeroActiveSkill* HeroSkillController::GetSkill(std::string_view name) const {
    for (const Ref<HeroActiveSkill>& skill : m_ListSkills) {
        if (skill && skill->GetNode().Name() == name) return skill.Get();
    }
    return nullptr;
}

HeroActiveSkill* HeroSkillController::GetWeaponSkill() const {
    return nullptr;
}
