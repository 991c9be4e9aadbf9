/*
 * StartCharge switches the three layers on, and one of the SetLifeTime methods then fits the
 * centre's lifetime and speed to the charge. Two of them also schedule the hiding, which runs in
 * two steps: HideCharge or HideTrail switches off the outer layers, and EndCharge stops the centre
 * a little later. Speeds are measured against the defaults read in OnCreate, which ResetCharge
 * puts back.
 */
#include "combat/effects/charge_fx.h"

#include "engine/render/particle_system.h"

namespace {

void SetOn(const Ref<ParticleSystem>& layer, bool on) {
    if (!layer) return;
    layer->GetNode().SetActive(on);
    if (on) layer->Play();
}

}  // namespace

void ChargeFX::OnCreate() {
    if (m_Center) m_CenterDefaultSimulationSpeed = m_Center->SimulationSpeed();
    if (m_Seed) m_SeedDefaultSimulationSpeed = m_Seed->SimulationSpeed();
    if (m_Trail) m_TrailDefaultSimulationSpeed = m_Trail->SimulationSpeed();
}

void ChargeFX::StartCharge() {
    SetOn(m_Trail, true);
    SetOn(m_Seed, true);
    SetOn(m_Center, true);
}

void ChargeFX::SetLife(float life) {
    // Also the delay that ScheduleHide uses, so SetLife has to run before it.
    timeLife = life;
    if (m_Center) m_Center->Settings().lifetime = timeLife;
}

void ChargeFX::SetCenterRate(float rate) {
    // Multiplies the default and not the current speed, so repeated calls don't add up: a default
    // of 2 at rate 1.5 gives 3 each time.
    if (m_Center) m_Center->SetSimulationSpeed(m_CenterDefaultSimulationSpeed * rate);
}

void ChargeFX::ScheduleHide(bool hideTrail) {
    if (hideTrail) {
        Invoke("HideTrail", timeLife, [this] { HideTrail(); });
    } else {
        Invoke("HideCharge", timeLife, [this] { HideCharge(); });
    }
}

void ChargeFX::SetLifeTime(float phase) {
    // A phase of 1 s gives a life of 0.95 s: the hiding starts then, and the centre stops at 1.2 s
    // through HideCharge.
    SetLife(phase - 0.05f);
    ScheduleHide(false);
}

void ChargeFX::SetLifeTime(float phase, float rate, bool hideTrail, bool speedUpSeed) {
    SetLife(phase - 0.05f);
    SetCenterRate(rate);
    if (speedUpSeed && m_Seed)
        m_Seed->SetSimulationSpeed(m_Seed->SimulationSpeed() * m_SeedDefaultSimulationSpeed * rate);
    ScheduleHide(hideTrail);
}

void ChargeFX::SetLifeTimeOutEnd(float phase, float rate) {
    SetLife(phase);
    SetCenterRate(rate);
}

void ChargeFX::SetLifeTimeAll(float phase, float rate) {
    SetLife(phase);
    SetCenterRate(rate);
}

void ChargeFX::HideCharge() {
    if (m_Trail) m_Trail->GetNode().SetActive(false);
    if (m_Seed) m_Seed->GetNode().SetActive(false);
    Invoke("EndCharge", 0.25f, [this] { EndCharge(); });
}

// The seeds stay on here, and the centre runs on for 0.75 s instead of 0.25 s.
void ChargeFX::HideTrail() {
    if (m_Trail) m_Trail->GetNode().SetActive(false);
    Invoke("EndCharge", 0.75f, [this] { EndCharge(); });
}

void ChargeFX::EndCharge() {
    if (m_Center) m_Center->Stop();
}

// Unlike EndCharge, this also switches the centre's node off, until StartCharge switches it on
// again.
void ChargeFX::CompleteHide() {
    if (!m_Center) return;
    m_Center->Stop();
    m_Center->GetNode().SetActive(false);
}

void ChargeFX::ResetCharge() {
    if (m_Center) m_Center->SetSimulationSpeed(m_CenterDefaultSimulationSpeed);
    if (m_Seed) m_Seed->SetSimulationSpeed(m_SeedDefaultSimulationSpeed);
    if (m_Trail) m_Trail->SetSimulationSpeed(m_TrailDefaultSimulationSpeed);
}

void ChargeFX::StopAll() {
    for (const Ref<ParticleSystem>& layer : {m_Trail, m_Seed, m_Center}) {
        if (layer) layer->Stop();
    }
}
