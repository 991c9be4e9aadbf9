#pragma once

#include "combat/skills/skill_projectile.h"

#include "engine/scene/prefab.h"

// A magic staff's blast: it flies straight and bursts on the first enemy it touches or at the end of its range,
// hurting everyone within m_AOERange (grown by the hero's staff gear) with the weapon's attack; the touched enemy is
// hurt by the burst alone. With the split gear its first touch also sends blasts of its own kind off at random, which
// split no further. Burst, it rests 3 s where it burst.
class MagicStaffBlast : public SkillProjectile {
public:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void Launch(Vec2 direction, float speed, bool canSplit);

    Prefab<MagicStaffBlast> m_MagicStaffPrefab;  // for the split
    float m_AOERange = 1.5f;
    float m_Scale = 1;
    bool m_CanSplit = true;

protected:
    float BurstRadius() const override;
    void SplitAtImpact();
};

// The staff of doom's blast pierces: it strikes each enemy it passes, splits at its first strike and bursts at its
// m_MaxHitCount-th, or at the end of its range.
class StaffOfDoomBlast : public MagicStaffBlast {
public:
    void ResetData() override;
    void OnTriggerEnter(Collider& other) override;

    int m_MaxHitCount = 5;
    int currentHitCount = 0;
};
