/*
 * Pulses a trigger and freezes the mobs it touches. StartEffect and End switch the trigger, the
 * particles and IS_ACTIVE together. The barrier keeps no time of its own: whoever starts it must
 * also call End.
 */
#include "combat/gear/stop_barrier.h"

#include "combat/damage/damage_pulse.h"
#include "enemies/hazards/e_fence.h"
#include "enemies/units/enemy_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "foundation/world/tags.h"
#include "rules/field/run_field.h"

void StopBarrier::OnCreate() {
    if (!m_DmgCollider) m_DmgCollider = GetNode().Get<Collider>();
}

void StopBarrier::StartEffect() {
    IS_ACTIVE = true;
    if (m_BarrierParticle) m_BarrierParticle->Play();
    if (m_DmgCollider) m_DmgCollider->SetEnabled(true);
}

void StopBarrier::End() {
    IS_ACTIVE = false;
    if (m_BarrierParticle) m_BarrierParticle->Stop();
    if (m_DmgCollider) m_DmgCollider->SetEnabled(false);
}

void StopBarrier::Update() {
    if (IS_ACTIVE) PulseDamageArea(m_DmgCollider, currentTime, m_DmgIntervals);
}

void StopBarrier::OnTriggerEnter(Collider& other) {
    if (IS_ACTIVE && m_Hero && other.HasTag(GameTag::ENEMY)) Damage(other);
}

void StopBarrier::Damage(Collider& other) {
    const Ref<EnemyController> enemy = other.Get<EnemyController>();
    if (!enemy || !enemy->CanHitted() || dynamic_cast<const E_Fence*>(enemy.Get())) return;
    // A touch that hurts nobody, but counts as a hit, so that what cannot be hit now is not frozen either.
    DamModel touch;
    touch.m_InstanceID = RunField::NewHitID();
    // The enemy is tested again because the touch may have removed it. A mob that is already
    // frozen is left alone, so the pulses 0.5 s apart do not keep stretching its 2 s; a touch
    // after it thaws freezes it anew.
    if (enemy->DoHitted(touch) && enemy && enemy->IsMob() && !enemy->OnFreezing) enemy->StartFreezing(kFreezeSeconds);
}
