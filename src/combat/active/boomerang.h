#pragma once

#include "combat/skills/active_projectile.h"

class ParticleSystem;
class SpriteRenderer;

// A thrown boomerang. A steady pull back along its line brakes it, turns it and brings it back past the hero; it
// hurts every enemy it touches on the way out and again on the way back, and lives m_Range / speed seconds. Coming
// back into a hero that can catch boomerangs, it is caught.
class Boomerang : public ActiveProjectile {
public:
    void OnCreate() override;
    void UpdateRenderOrder() override {}
    void End() override;
    void ResetData() override;
    void DoIdle();
    void StartMove(Vec2 direction, float speed);

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<SpriteRenderer> m_BoomerangSprite;
    Ref<ParticleSystem> m_BoomerangParticle;
    float m_Speed = 0;
    // Units, set on the template: with the body's mass it decides whether the boomerang comes back before its time
    // is up (m_Range / speed must exceed twice the mass).
    float m_Range = 3;
    bool m_IsBackward = false;
    float m_SpinSpeed = 900;  // degrees a second of the picture
};
