/*
 * Runs one lighting of a damage ring. Starting clears the old timer, gives the hero its boosts,
 * plays the particles and switches the trigger on; from then on Update pulses the trigger, and an
 * enemy that enters it goes through OnTriggerEnter to Damage. IS_ACTIVE gates both paths until End
 * clears it.
 */
#include "combat/gear/radiation_ring.h"

#include "combat/damage/damage_pulse.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_hit.h"
#include "combat/skills/wait_to_call.h"
#include "enemies/hazards/e_fence.h"
#include "enemies/units/enemy_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/pool.h"
#include "rules/field/run_field.h"

void RadiationRing::OnCreate() {
    if (!m_DmgCollider) m_DmgCollider = GetNode().Get<Collider>();
}

void RadiationRing::StartRadiating() {
    // Drops the end still pending from an earlier lighting: with 3 s and a relight after 2, it
    // would put the new one out after 1 s.
    ResetData();
    BoostHero();
    Radiate(true);
}

void RadiationRing::StartRadiatingNonLimit() {
    ResetData();
    BoostHero();
    Radiate(false);
}

void RadiationRing::BoostHero() {
    if (!m_Hero) return;
    m_Hero->StartBoostATKRadiation();
    m_Hero->StartBoostSpeedRadiation();
}

void RadiationRing::Radiate(bool timed) {
    IS_ACTIVE = true;
    StartEffect();
    if (timed) WaitToCallFunc(m_Duration, false, [this] { End(); });
}

void RadiationRing::StartEffect() {
    if (m_RadiationParticle) m_RadiationParticle->Play();
    if (m_DmgCollider) m_DmgCollider->SetEnabled(true);
}

void RadiationRing::End() {
    if (m_DmgCollider) m_DmgCollider->SetEnabled(false);
    if (m_RadiationParticle) m_RadiationParticle->Stop();
    IS_ACTIVE = false;
    // End may be called before the timer fires; left pending, the timer could end a later lighting
    // of the same object.
    StopAllRoutines();
    if (m_MoveToPoolAfterDone) {
        Pool::Despawn(GetNode());
    } else {
        GetNode().SetActive(false);
    }
}

void RadiationRing::ResetData() {
    currentTime = 0;
    StopAllRoutines();
}

void RadiationRing::WaitToCallFunc(float time, bool isRealTime, Action<> action) {
    StartRoutine(WaitToCall(time, isRealTime, std::move(action)));
}

void RadiationRing::Update() {
    if (RunField::IsPaused() || !IS_ACTIVE) return;
    PulseDamageArea(m_DmgCollider, currentTime, m_DmgIntervals);
}

void RadiationRing::OnTriggerEnter(Collider& other) {
    if (IS_ACTIVE && m_Hero && other.HasTag("Enemy")) Damage(other);
}

void RadiationRing::Damage(Collider& other) {
    if (!IS_ACTIVE || !m_Hero) return;
    const Ref<EnemyController> enemy = other.Get<EnemyController>();
    // A fence is an EnemyController too, so only this cast keeps it out.
    if (!enemy || !enemy->CanHitted() || dynamic_cast<const E_Fence*>(enemy.Get())) return;
    DamModel hit = RollHeroHit(*this, m_DmgRatio, true);
    hit.m_DamBySkill = false;
    hit.m_InstanceID = RunField::NewHitID();
    // The hit may remove the enemy, hence the second test. The slowdown lasts one interval, so the
    // next pulse can renew it.
    if (enemy->DoHitted(hit) && enemy && !enemy->IsBoss()) enemy->SlowDown(m_DmgIntervals);
}
