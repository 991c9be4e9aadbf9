#pragma once

#include <string_view>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"

class HeroActiveSkill;
class HeroUniqueSkill;
enum class EquipmentPerkSkill;
struct PerkModel;

// A hero's skills in a run: its weapon, the perks it has taken, its equipment perks and its own unique skills.
class HeroSkillController : public Component {
public:
    void ResetData();
    // Pauses every skill, and starts them again.
    void DeactiveSkill();
    void DeactiveAllSkill();
    void ReActivateSkill();
    void ApplyHeroUniqueSkills();
    void ApplyEquipmentPerkSkill(EquipmentPerkSkill skill);
    void ApplyPassivePerk(const Shared<PerkModel>& perk);
    void ApplyActivePerkSkill(const Shared<PerkModel>& perk);
    // The running skill of that name, or none.
    HeroActiveSkill* GetSkill(std::string_view name) const;
    HeroActiveSkill* GetWeaponSkill() const;

    std::vector<Ref<HeroActiveSkill>> m_ListSkills;  // each on a node named after it
    std::vector<Ref<HeroUniqueSkill>> m_UniqueSkills;
};
