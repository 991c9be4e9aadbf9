#pragma once

#include "combat/skills/hero_active_skill.h"
#include "engine/scene/prefab.h"

class MysticalArrow;

// The mystical arrow: at each end of its cooldown a ring of `projectileCount` arrows leaves the hero evenly spread,
// its first arrow at the nearest enemy within 20 units; each flies `range` units through whatever it meets.
class MysticalArrowSkill : public HeroActiveSkill {
public:
    static constexpr const char* kArrowPath = "Prefabs/Gameplay/Bullets/MysticalArrow/MysticalArrow";
    static constexpr float kSearchRadius = 20;

    void LoadPrefabs() override;
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void UseSkill() override;
    // The row, with the hero's ice bonus added to its damage and its gear's speed and arrows.
    void SetIncreaseStat(const ActivePerkStat& row) override;
    virtual void PlaySound();

    Prefab<MysticalArrow> m_ArrowPrefab;
    float m_SpeedScale = 1;
    // Worked out for each ring but given to no arrow: arrows keep their template's size.
    Vec2 m_SizeScale{1, 1};
    float m_BonusSpeed = 0;
    int m_BonusProjectile = 0;

protected:
    void LoadArrow(std::string_view path);
    void SpawnArrow(Vec2 direction, float lifeTime);
};

// The deadly arrow: the evolution, with arrows and a sound of its own.
class DeadlyArrowSkill : public MysticalArrowSkill {
public:
    static constexpr const char* kArrowPath = "Prefabs/Gameplay/Bullets/MysticalArrow/DeadlyArrow";

    void LoadPrefabs() override;
    void PlaySound() override;
};
