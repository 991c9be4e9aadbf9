#pragma once

#include <string>

#include "data/enums/damage_type.h"
#include "engine/scene/component.h"

class ParticleSystem;
class Rig;

// A blast of the hero's side that hurts every enemy and breakable object around it once, a moment after it shows,
// then fades and goes back to its pool. A blast that runs ignores the next.
class AOEDamFX : public Component {
public:
    static constexpr int kMostColliders = 100;
    static constexpr float kDamageDelay = 0.15f;

    void OnCreate() override;

    virtual void UpdateRenderOrder();
    virtual void ResetData();
    virtual void DoBoom(float damage, Vec2 position, DamEffect effect);
    virtual void ForceDestroy();
    virtual void EndMove();

    float m_Dmg = 0;
    DamEffect m_DamEffect = DamEffect::None;  // recorded: the blast's hits carry none
    bool IS_ACTIVE = false;
    float m_AOERange = 4;
    float m_TimeLife = 3;
    std::string m_CurAnimName;  // the look's starting animation
    bool REQUIRE_SHAKE_CAM = false;
    Ref<Rig> m_SkeletonAnim;
    Ref<ParticleSystem> m_ParticleFX;
    int m_DamInstanceID = 0;

private:
    void CheckDamAOE();
    void DoDisappear();
};
