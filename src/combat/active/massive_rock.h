#pragma once

#include "combat/skills/active_projectile.h"

class ParticleSystem;
class SpriteRenderer;
struct Collision;

// The massive rock: launched once, it keeps rolling for the rest of the run, bouncing off the play area's edges, and
// hurts and pushes every enemy it runs into. Only its skill ends it.
class MassiveRock : public ActiveProjectile {
public:
    void OnCreate() override;
    void UpdateRenderOrder() override;
    void End() override;
    void ResetData() override;
    virtual void StartMove(Vec2 direction, float speed);

    void OnCollisionEnter(const Collision& collision) override;

    Ref<SpriteRenderer> m_Sprite;
    Ref<ParticleSystem> m_RockParticle;
    float m_Speed = 0;  // the launch speed; the shooting rocks' shots fly at twice it
};
