#pragma once

#include <vector>

#include "combat/skills/hero_active_skill.h"
#include "engine/scene/prefab.h"

class PirateCannon;
class PirateCannonBall;

// The gear's pirate cannons: at each end of the cooldown, from the run's start, all of them come out together at their
// corners of the screen and fire their balls; a stop takes them away at once.
class PirateCannonSkill : public HeroEquipmentPerkSkill {
public:
    void LoadPrefabs() override;
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void UseSkill() override;
    void StopSkill() override;
    void EnterCooldown() override { currentCooldown = SkillCooldown(); }
    void Shoot();

    std::vector<Ref<PirateCannon>> m_Cannons;
    Prefab<PirateCannonBall> m_CannonBallPrefab;
};
