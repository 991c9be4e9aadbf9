#pragma once

#include "data/enums/perk_type.h"

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Collider;
class HeroController;
class ParticleSystem;

// A pulsing damage area of the hero's: while it radiates, every enemy inside is hurt by a skill hit of its own each
// m_DmgIntervals, as its trigger is switched off and on again, and a mob or an elite is slowed for as long. A lighting
// lasts m_Duration of game time, or until ended; then the ring goes back to its pool or only hides.
class RadiationRing : public Component {
public:
    void OnCreate() override;
    // Also starts the hero's radiation boosts that its gear gives.
    virtual void StartRadiating();
    virtual void StartRadiatingNonLimit();
    virtual void StartEffect();
    virtual void End();
    // A pending end is dropped.
    virtual void ResetData();
    virtual void WaitToCallFunc(float time, bool isRealTime, Action<> action);
    virtual void Damage(Collider& other);

    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    bool IS_ACTIVE = false;
    Ref<ParticleSystem> m_RadiationParticle;
    Ref<HeroController> m_Hero;
    PerkType m_Source = PerkType::None;  // whose damage its hits count as
    Ref<Collider> m_DmgCollider;
    float m_DmgRatio = 0;
    float m_DmgIntervals = 0.5f;
    bool m_MoveToPoolAfterDone = false;
    float m_Duration = 0;
    float currentTime = 0;

protected:
    void BoostHero();
    // On, and with `timed` ended after m_Duration.
    void Radiate(bool timed);
};
