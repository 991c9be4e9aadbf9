#pragma once

#include "combat/skills/active_projectile.h"

class SpriteRenderer;

// A thorn shed by the thorn ball: it flies straight for its lifetime, which the hero's duration bonus stretches, and
// hurts every enemy it passes through, each touch a hit of its own.
class ThornBallBullet : public ActiveProjectile {
public:
    void UpdateRenderOrder() override;
    void End() override;
    void ResetData() override {}
    void StartMove(Vec2 direction, float speed);

    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<SpriteRenderer> m_Sprite;
    float m_Speed = 0;
};
