#pragma once

#include <vector>

#include "combat/skills/active_projectile.h"
#include "engine/scene/prefab.h"

class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;

// A drake's bolt. It leaves its drake in any direction and curves, at a limited turn taken in small steps, towards a
// point near the drake; it hurts the first enemy it touches and ends, or bursts harmlessly once it reaches its point
// or its time is up.
class DrakeBullet : public ActiveProjectile {
public:
    void OnCreate() override;
    void UpdateRenderOrder() override;
    void End() override;
    void ResetData() override;
    // Its body gets a velocity at its first homing turn.
    void StartMove(Vec2 direction, Vec2 target, float speed);
    void SpawnImpactFX();

    void FixedUpdate() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<SpriteRenderer> m_DrakeBulletSprite;
    Ref<ParticleSystem> m_DrakeBulletParticle;
    Prefab<> m_ImpactEffect;  // given at each launch
    float sqrDelta = 0.09f;   // the square of how near its point counts as there
    float m_DeltaTimeHoming = 0.1f;
    float m_TimeHoming = 0.1f;
    float m_Angle = 60;  // degrees a second that it turns
    float m_Speed = 0;
    Vec2 m_TargetPos{0, 0};
    float m_TurnPerStep = 6;
    std::vector<Ref<TrailRenderer>> m_TrailChildRenderers;
};
