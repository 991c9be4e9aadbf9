#pragma once

#include "engine/scene/component.h"

class ParticleSystem;

// A one-shot enemy blast: it goes off where it is put, hurts the hero once if the hero's hit box is within its range
// 0.15 s later, and ends after its life. A blast that belongs to another object (`m_Personal`) stays with it at the
// end rather than going back to a pool. Only templates set it off.
class AOEEnemyDamFX : public Component {
public:
    static constexpr float kCheckDelay = 0.15f;

    void DoBoom(float damage, Vec2 position);
    void DoBoom(float damage);
    void ResetData() { IS_ACTIVE = false; }
    void CheckDamAOE();
    void EndMove();

    float m_Dmg = 0;
    float m_AOERange = 4;
    float m_TimeLife = 3;
    bool REQUIRE_SHAKE_CAM = false;
    bool IS_ACTIVE = false;
    Ref<ParticleSystem> m_ParticleFX;
    bool m_Personal = true;
};
