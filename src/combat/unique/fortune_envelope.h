#pragma once

#include <vector>

#include "combat/skills/active_projectile.h"
#include "engine/scene/prefab.h"

class GunImpactEffect;
class TrailRenderer;

// A red envelope of the hero's ring. While it spins it strikes every enemy it brushes, each touch a hit of its own;
// once launched it flies straight for m_Range and bursts on the first enemy it meets, hurting everyone within a small
// radius with one shared hit and one critical roll. Touched once it is over, it only ends, which its pool already
// counts as done.
class FortuneEnvelope : public ActiveProjectile {
public:
    static constexpr float kGrowTime = 0.5f;
    static constexpr float kGatherTime = 0.25f;

    void OnCreate() override;
    void UpdateRenderOrder() override {}
    void End() override;
    void ResetData() override;
    virtual void SpawnImpactFX();

    void StartEnvelope(float size);
    void Burst();
    // Gathers at the holder's middle, waits its turn and flies at the target, or to the right without one.
    void PrepareToLaunch(Ref<Node> target, float delay);
    void OnCompletePrepare(Ref<Node> target);
    void Fire(Vec2 direction);
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    Prefab<GunImpactEffect> m_ImpactEffect;
    bool m_IsFiring = false;
    float m_Speed = 0;
    float m_Scale = 1;
    float m_Range = 8;
    std::vector<Ref<TrailRenderer>> m_TrailChildRenderers;
    float m_BaseExplosionRadius = 0.5f;
};
