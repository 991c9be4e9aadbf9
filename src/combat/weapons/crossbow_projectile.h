#pragma once

#include "combat/skills/skill_projectile.h"

// The crossbow's bolt: a straight shot of the weapon's attack that hurts the first enemy that takes its hit, or,
// piercing, every enemy on its way once. One that refuses the hit, such as a fence post, is flown past. The hero's
// crossbow bonus adds to each hit; bolts never push.
class CrossbowProjectile : public SkillProjectile {
public:
    void OnCreate() override;
    void UpdateRenderOrder() override;
    void OnTriggerEnter(Collider& other) override;

    bool m_IsPiercing = false;  // set on the template
    float m_Scale = 1;          // the size of this flight
    Ref<ParticleSystem> m_ArrowParticle;

protected:
    DamModel RollHit() const override;
};

// The shadow clones' star: a bolt of the hero's skill attack, still counted as a weapon's hit, with no crossbow bonus.
class Shuriken : public CrossbowProjectile {
protected:
    DamModel RollHit() const override;
};
