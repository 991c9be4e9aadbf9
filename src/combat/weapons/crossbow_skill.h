#pragma once

#include "combat/weapons/weapon_skill.h"

#include "engine/scene/prefab.h"

class CrossbowProjectile;

// The crossbow: once a reload, a volley of bolts one after another, each at the enemy nearest the hero when it leaves.
// The reload waits while a volley runs, and starts afresh after it or when nobody is in reach.
class CrossbowSkill : public WeaponSkill {
public:
    CrossbowSkill() { m_Aim = Aim::Target; }
    static constexpr const char* kBoltPath = "Prefabs/Gameplay/Bullets/Crossbow/Crossbow";
    static constexpr const char* kFineBoltPath = "Prefabs/Gameplay/Bullets/Crossbow/Crossbow2";

    void LoadPrefabs() override;
    void UseSkill() override;
    void StopSkill() override;
    virtual Routine SpawnArrows();

    Prefab<CrossbowProjectile> m_CrossbowProjectilePrefab;
    float waitForSeconds = 0.2f;  // between two bolts of a volley

protected:
    // The bolts of one volley, each followed by its pause, then the reload.
    Routine Volley();
    // One bolt at the nearest enemy; false when nobody is in reach.
    bool ShootArrow(float scale, float speed);
    void LoadBolt(std::string_view path, int count);
};

// The crossbow's evolution: the same volleys, twice as quick between bolts, with bolts and a picture of its own and no
// reload bar.
class RepeaterCrossbowSkill : public CrossbowSkill {
public:
    static constexpr const char* kBoltPath = "Prefabs/Gameplay/Bullets/Crossbow/RepeaterCrossbow";

    RepeaterCrossbowSkill() { waitForSeconds = 0.1f; }
    void LoadPrefabs() override;
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    Routine SpawnArrows() override;
};
