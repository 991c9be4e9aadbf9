#pragma once

#include "data/enums/perk_type.h"

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Collider;
class HeroController;
class ParticleSystem;

// The holy aura round the hero: every enemy inside it is hurt on entering and again every m_DmgIntervals seconds,
// and slowed for as long, unless it is a boss.
class CrossEffect : public Component {
public:
    void OnCreate() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    virtual void StartEffect();
    virtual void End();
    virtual void ResetData();

    bool IS_ACTIVE = false;
    Ref<ParticleSystem> m_CrossParticle;
    Ref<HeroController> m_Hero;
    PerkType m_Source = PerkType::None;  // whose damage its hits count as
    Ref<Collider> m_DmgCollider;
    float m_DmgRatio = 0;
    float m_DmgIntervals = 2;
    float currentTime = 0;
};
