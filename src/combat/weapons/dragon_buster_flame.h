#pragma once

#include "combat/gear/radiation_ring.h"
#include "combat/skills/active_projectile.h"

#include "engine/scene/prefab.h"

class Collider;
class DragonBusterSmallFlame;
class ParticleSystem;
class SpriteRenderer;

// A burning area: for its life it hurts every enemy inside its trigger once each m_DmgIntervals, as the trigger is
// switched off and on, each touch a fresh hit of the hero's skill attack carrying the flame's burn. Ended, its cone
// goes out and its flames die down for 1.5 s before it returns to its pool. The dragon buster holds one at the weapon's
// mouth; the breath of dragon's main flame also drops small ones on the ground every timeToSpawnFlameCircle seconds.
class DragonBusterFlame : public ActiveProjectile {
public:
    static constexpr float kFadeOut = 1.5f;
    static constexpr float kConeOut = 0.2f;

    void OnCreate() override;
    void UpdateRenderOrder() override {}
    void ResetData() override;
    void End() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void SetSmallFlameProperties(float every, float duration, float ratio);
    void Deploy(float lifeTime);

    Ref<ParticleSystem> m_FlameParticle;
    Ref<SpriteRenderer> m_FlameLook;  // the cone of fire, which goes out as the flame ends
    Ref<Collider> m_DmgCollider;
    float m_DmgIntervals = 0.25f;
    float timeToSpawnFlameCircle = 2;
    float smallFlameDuration = 2;
    float smallFlameDmg = 1;
    float currentTime = 0;
    float m_Scale = 1;
    bool m_SpawnSmallFlame = false;
    Prefab<DragonBusterSmallFlame> smallFlamePrefab;
    Ref<Node> m_SmallFlamePoint;  // where small flames drop: the flame's middle

private:
    Routine ISpawnCircularFlame();
    void SpawnCircularFlame();
    void Disappear();
};

// The breath of dragon's small flame: a ring of fire that stays where it fell and lights as the hero's radiation does,
// boosts of the hero's gear included, hurting without a burn or a slow. Ended, it dies down for 1.5 s before it goes.
class DragonBusterSmallFlame : public RadiationRing {
public:
    void Damage(Collider& other) override;
    void End() override;
    void Disappear();
};
