#pragma once

#include "combat/skills/hero_active_skill.h"
#include "engine/scene/prefab.h"

class Chakram;

// The chakram: at each end of its cooldown it throws `projectileCount` blades from the hero, the first at the nearest
// enemy within 20 units and the others each its own random way; they rebound from enemy to enemy for their lifetime.
class ChakramSkill : public HeroActiveSkill {
public:
    static constexpr const char* kChakramPath = "Prefabs/Gameplay/Bullets/Chakram/Chakram";
    static constexpr float kSearchRadius = 20;

    void LoadPrefabs() override;
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void UseSkill() override;
    // The row, with the gear's damage share and extra seconds.
    void SetIncreaseStat(const ActivePerkStat& row) override;
    virtual void SpawnChakram(int index);

    Prefab<Chakram> m_ChakramPrefab;
    Vec2 m_SizeScale{1, 1};
    float m_SpeedScale = 1;

protected:
    void LoadChakram(std::string_view path);
    // A blade from the pool, set up for this throw but not yet launched; none with the hero frozen or no template.
    Ref<Chakram> TakeBlade();
};

// The shadow edge: every blade aims at the nearest enemy and splits on its first strikes, m_CloneTime times.
class ShadowEdgeSkill : public ChakramSkill {
public:
    static constexpr const char* kChakramPath = "Prefabs/Gameplay/Bullets/Chakram/ShadowEdge";

    void LoadPrefabs() override;
    void SpawnChakram(int index) override;

    int m_CloneTime = 2;
};
