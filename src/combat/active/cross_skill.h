#pragma once

#include "combat/skills/hero_active_skill.h"

class CrossEffect;

// The cross has no cooldown: once taken, a holy aura stays round the hero for the rest of the run, hurting and
// slowing every enemy inside it every 2 seconds. Levels make it stronger (`dmgRatio`) and larger (`size`). The holy
// cross is a second skill of this class with rows of its own.
class CrossSkill : public HeroActiveSkill {
public:
    static constexpr const char* kAuraPath = "Prefabs/Gameplay/Bullets/Cross/Cross";
    static constexpr const char* kHolyAuraPath = "Prefabs/Gameplay/Bullets/Cross/HolyCross";

    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void ActivateSkill() override;
    void LevelUp() override;
    // Refreshes the aura's ratio and size and starts it.
    void UseSkill() override;
    void StopSkill() override;
    void Update() override {}
    // The row, then the gear: the range perk makes the aura smaller but stronger, and both perks' values add up into
    // one damage multiplier, which counts only above 1.
    void SetIncreaseStat(const ActivePerkStat& row) override;

    Ref<CrossEffect> m_CrossEffect;  // on the skill's node, so that it moves with the hero
};
