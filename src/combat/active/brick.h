#pragma once

#include "combat/skills/active_projectile.h"

class ParticleSystem;
class SpriteRenderer;

// A brick tossed up for gravity to bring down, or a bell flung straight out. It hurts and pushes the enemies it
// touches, one hit identity a flight; a tossed brick takes a second one once it falls, so that it can hurt an enemy
// on the way up and again on the way down. With m_LimitHit it ends after m_MaxHitCount taken hits.
class Brick : public ActiveProjectile {
public:
    void OnCreate() override;
    void UpdateRenderOrder() override {}
    void End() override;
    void ResetData() override;
    // Tossed (the caller then gives its body an impulse), or launched with the velocity, spinning.
    void StartMove(bool moveByVelocity, Vec2 velocity);

    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<SpriteRenderer> m_Sprite;
    Ref<ParticleSystem> m_BrickParticle;
    bool m_MoveByVelocity = false;
    bool m_LimitHit = false;
    int m_DefaultMaxHitCount = 3;
    int m_MaxHitCount = 3;
    int currentHitCount = 0;
    bool m_ChangedID = false;
    float m_FlightTime = 2;  // seconds, set on the template; the hero's duration bonus stretches each flight
    float m_Tumble = 0;      // degrees a second that a tossed brick's picture turns
};
