#pragma once

#include "combat/skills/active_projectile.h"
#include "engine/scene/prefab.h"

class ParticleSystem;
class SpriteRenderer;
struct Collision;

// A spinning blade that meets enemies as a solid: it flies straight, strikes the enemy it runs into and rebounds off
// it like a ball off a wall, every strike a hit of its own, until its lifetime ends and it shrinks away. A blade with
// splits left does not rebound: it turns straight up and m_CloneAmount copies of it leave evenly round the circle,
// none of them able to strike for half a second.
class Chakram : public ActiveProjectile {
public:
    void OnCreate() override;
    void UpdateRenderOrder() override {}
    // Shrinks away in half a second, then goes back to its pool.
    void End() override;
    void ResetData() override;
    // Launches; a blade that may not strike at once waits `delayResetData` seconds first.
    void StartMove(Vec2 direction, float speed, bool canDamageImmediately, float delayResetData);
    // Back to the pool at once.
    void ForceEnd();
    void ReflectOffEnemy(const Collision& collision);
    // Unable to strike for `delay` seconds.
    void EnterCooldown(float delay);
    void CloneChakram(Vec2 direction, Vec2 sizeScale);

    void Update() override;
    void LateUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

    Ref<SpriteRenderer> m_ChakramSprite;
    Ref<ParticleSystem> m_ChakramParticle;
    float m_Speed = 0;
    float m_Scale = 1;
    Prefab<Chakram> m_ChakramPrefabRef;  // what copies are made from
    int m_CloneAmount = 2;
    int m_CloneAttempt = 2;  // splits left; the plain chakram's template holds 0
    bool m_CanDamage = false;
    Ref<Collider> m_ChakramCollider;
    float m_SpinSpeed = -900;  // degrees a second of the picture

private:
    void SetCanDamage(bool can);
};
