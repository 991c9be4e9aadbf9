#pragma once

#include "combat/weapons/weapon_skill.h"

#include "engine/scene/prefab.h"

class MagicStaffBlast;

// The magic staff: after each reload, with an enemy within 6 units, the hero sprays `projectileCount` bursting blasts
// round itself, one every 0.2 s, evenly over a full circle that starts towards that enemy. The reload starts after
// the last one.
class MagicStaffSkill : public WeaponSkill {
public:
    static constexpr const char* kBlastPath = "Prefabs/Gameplay/Bullets/MagicStaff/MagicStaffBlast";

    void LoadPrefabs() override;
    void UseSkill() override;
    void StopSkill() override;
    virtual Routine SpawnMagicBlast();

    Prefab<MagicStaffBlast> m_MagicStaffBlastPrefab;

protected:
    // The volley's start: false, having ended the attack, when it cannot fire.
    bool BeginVolley(float& baseAngle);
    void Throw(Vec2 direction, float scale, float speed);
};

// The staff's evolution: each step throws three piercing blasts, the side ones 2 x m_HalfMaxRange / 3 radians either
// way of the middle one.
class StaffOfDoomSkill : public MagicStaffSkill {
public:
    static constexpr const char* kBlastPath = "Prefabs/Gameplay/Bullets/MagicStaff/StaffOfDoomBlast";

    void LoadPrefabs() override;
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    Routine SpawnMagicBlast() override;

    float m_HalfMaxRange = 15;
};
