#pragma once

#include "combat/skills/hero_active_skill.h"
#include "engine/scene/prefab.h"

class Thornvines;

// Thornvines grows a patch of thorny vines under the hero at each end of its cooldown; patches already growing finish
// when the skill stops.
class ThornvinesSkill : public HeroActiveSkill {
public:
    static constexpr const char* kVinesPath = "Prefabs/Gameplay/Bullets/Thornvines/Thornvines";

    void LoadPrefabs() override;
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void UseSkill() override;
    void SpawnVines();

    Prefab<Thornvines> m_ThornvinesPrefab;
};
