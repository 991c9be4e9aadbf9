#pragma once

#include "combat/skills/hero_active_skill.h"
#include "engine/scene/prefab.h"

class Boomerang;

// The boomerang: at each end of its cooldown it throws `projectileCount` boomerangs half a second apart, the first at
// the nearest enemy within 20 units and the others each its own random way. While it is switched on, a boomerang
// that the hero catches readies the next throw at once.
class BoomerangSkill : public HeroActiveSkill {
public:
    static constexpr const char* kBoomerangPath = "Prefabs/Gameplay/Bullets/Boomerang/Boomerang";
    static constexpr float kSearchRadius = 20;

    void LoadPrefabs() override;
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void UseSkill() override;
    // The row, with the gear's extra boomerangs.
    void SetIncreaseStat(const ActivePerkStat& row) override;
    // A caught boomerang: true, and the next throw on the next frame, while the skill is on.
    bool CheckToRecollectBoomerang();

    void OnEnable() override;
    void OnDisable() override;

    Prefab<Boomerang> m_BoomerangPrefab;

private:
    Routine ISpawnBoomerangs();
    void SpawnBoomerang(int index, float size, float speed);
};
