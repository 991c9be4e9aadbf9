#pragma once

#include "combat/skills/active_projectile.h"

class Rig;

// The rolling snowball: it grows from nothing to m_MaxScale over its lifetime and passes through every enemy, hurting
// each touch with an identity of its own, so an enemy that rolls out and back in is hurt again.
class SnowballBullet : public ActiveProjectile {
public:
    void OnCreate() override;
    void UpdateRenderOrder() override {}
    void End() override;
    void ResetData() override;
    virtual void StartMove(Vec2 direction, float speed);
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    float m_Speed = 0;
    Ref<Rig> m_SnowballAnimation;
    Ref<Node> m_SnowballAnimationTransform;  // mirrored when it rolls left
    float m_MaxScale = 5;
};
