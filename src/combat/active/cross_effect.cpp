/*
 * Turns trigger entries into hero hits that also slow the enemy, while Update hands the collider
 * and timer to PulseDamageArea, which paces the repeats. Nothing is dealt until StartEffect raises
 * IS_ACTIVE, and End lowers it again. m_Hero must be given first, since entries are ignored
 * without it.
 */
#include "combat/active/cross_effect.h"

#include "combat/damage/damage_pulse.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_hit.h"
#include "enemies/hazards/e_fence.h"
#include "enemies/units/enemy_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "rules/field/run_field.h"

void CrossEffect::OnCreate() {
    if (!m_DmgCollider) m_DmgCollider = GetNode().Get<Collider>();
}

void CrossEffect::StartEffect() {
    IS_ACTIVE = true;
    if (!m_CrossParticle) return;
    m_CrossParticle->Stop();
    m_CrossParticle->Play();
}

void CrossEffect::End() {
    IS_ACTIVE = false;
    if (m_CrossParticle) m_CrossParticle->Stop();
}

void CrossEffect::ResetData() {
    currentTime = 0;
}

void CrossEffect::Update() {
    if (IS_ACTIVE) PulseDamageArea(m_DmgCollider, currentTime, m_DmgIntervals);
}

void CrossEffect::OnTriggerEnter(Collider& other) {
    if (!IS_ACTIVE || !m_Hero || !other.HasTag("Enemy")) return;
    const Ref<EnemyController> enemy = other.Get<EnemyController>();
    if (!enemy || !enemy->CanHitted() || dynamic_cast<E_Fence*>(enemy.Get())) return;
    DamModel hit = RollHeroHit(*this, m_DmgRatio, true);
    hit.m_InstanceID = RunField::NewHitID();
    hit.m_DamBySkill = false;  // the skill attack, with a plain hit's number
    // With the default interval of 2 the slow lasts 2 seconds, about until the next pulse. A hit
    // that DoHitted turns down slows nobody.
    if (enemy->DoHitted(hit) && !enemy->IsBoss()) enemy->SlowDown(m_DmgIntervals);
}
