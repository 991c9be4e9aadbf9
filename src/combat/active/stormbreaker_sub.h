#pragma once

#include "combat/damage/dam_model.h"
#include "combat/skills/active_projectile.h"

class ParticleSystem;

// The electric patch that a stormbreaker strike leaves: for m_TimeDisappear seconds every enemy that steps in takes a
// hit of m_Dmg, fixed when the patch was made, each step a hit of its own.
class StormbreakerSub : public ActiveProjectile {
public:
    static constexpr int kMostHits = 50;

    void UpdateRenderOrder() override {}
    void End() override;
    void ResetData() override;
    void StartEffect();
    // Every enemy in the patch at once, with one identity; nothing in the game calls it on a timer.
    void Damage();

    void OnTriggerEnter(Collider& other) override;

    float m_CustomAttackTimeValue = -1;
    Ref<ParticleSystem> m_Particle;
    float m_TimeDisappear = 0.75f;
    Ref<Collider> m_DmgCollider;
    float m_Dmg = 0;

private:
    DamModel PatchHit() const;
    Routine IDamage();
};
