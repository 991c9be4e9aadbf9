#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Collider;
class HeroController;
class ParticleSystem;

// The ring round the hero that the gear's stop barrier raises. While it is up, every mob that touches it stops for
// 2 s; its trigger is switched off and on every half second, so that whoever stays inside touches it anew. Elites,
// bosses and the boss arena's walls are only touched.
class StopBarrier : public Component {
public:
    static constexpr float kFreezeSeconds = 2;

    void OnCreate() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    virtual void StartEffect();
    virtual void End();
    virtual void ResetData() { currentTime = 0; }
    virtual void Damage(Collider& other);

    bool IS_ACTIVE = true;
    Ref<ParticleSystem> m_BarrierParticle;
    Ref<HeroController> m_Hero;
    Ref<Collider> m_DmgCollider;
    float m_DmgIntervals = 0.5f;
    float currentTime = 0;
};
