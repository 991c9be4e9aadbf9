#pragma once

#include "combat/skills/hero_active_skill.h"

class StopBarrier;

// The gear's stop barrier: at each end of its cooldown, from the run's start, a ring of frost rises round the hero for
// the row's duration and stops every mob that touches it. Stopping the skill also takes down a barrier that is up, so
// that none freezes mobs past its time.
class StopBarrierSkill : public HeroEquipmentPerkSkill {
public:
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void UseSkill() override;
    void StopSkill() override;
    void EnterCooldown() override { currentCooldown = SkillCooldown(); }
    // Ends the barrier and hides it.
    void StopBarrier();

    Ref<::StopBarrier> m_StopBarrier;
};
