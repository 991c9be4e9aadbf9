#pragma once

#include "engine/scene/component.h"

class ParticleSystem;

// The glow of a charging attack, three layers: a trail drawn in, seeds gathering and a centre that swells. It is
// timed to the charge's phase and hides itself at its end.
class ChargeFX : public Component {
public:
    void OnCreate() override;

    void StartCharge();
    // Ends 0.05 s before the phase, hiding everything; the centre keeps the speed it runs at.
    void SetLifeTime(float phase);
    // As above, hiding everything or only the trail; the centre runs `rate` times its own speed.
    void SetLifeTime(float phase, float rate, bool hideTrail = false, bool speedUpSeed = false);
    // For the whole phase, with nothing scheduled.
    void SetLifeTimeOutEnd(float phase, float rate);
    void SetLifeTimeAll(float phase, float rate);
    void HideCharge();
    void HideTrail();
    void EndCharge();
    void CompleteHide();
    void ResetCharge();
    void StopAll();

    Ref<ParticleSystem> m_Trail;
    Ref<ParticleSystem> m_Seed;
    Ref<ParticleSystem> m_Center;
    float timeLife = 0.5f;
    float m_CenterDefaultSimulationSpeed = 1;
    float m_SeedDefaultSimulationSpeed = 1;
    float m_TrailDefaultSimulationSpeed = 1;

private:
    void SetLife(float life);
    void SetCenterRate(float rate);
    void ScheduleHide(bool hideTrail);
};
