#pragma once

#include "combat/skills/hero_active_skill.h"
#include "engine/scene/prefab.h"

class ArrowRain;

// The gear's arrow rain: at each end of its cooldown, from the run's start, a shower of arrows falls on a random enemy
// within 5 units of the hero, or 1 to 3 units away from the hero when there is none.
class ArrowRainSkill : public HeroEquipmentPerkSkill {
public:
    static constexpr const char* kRainPath = "Prefabs/Gameplay/Bullets/ArrowRain/ArrowRain";
    static constexpr float kReach = 5;

    void LoadPrefabs() override;
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void UseSkill() override;
    void StopSkill() override { StopAllRoutines(); }
    void EnterCooldown() override { currentCooldown = SkillCooldown(); }
    void SpawnRain();

    Prefab<ArrowRain> m_ArrowRainPrefab;
};
