#include "combat/active/cross_effect.h"

#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_hit.h"
#include "enemies/hazards/e_fence.h"
#include "enemies/units/enemy_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "run/core/in_game_manager.h"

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

// Off and on again: everyone still inside enters anew.
void CrossEffect::Update() {
    if (!IS_ACTIVE) return;
    currentTime += Time::Delta();
    if (currentTime < m_DmgIntervals) return;
    currentTime = 0;
    if (!m_DmgCollider) return;
    m_DmgCollider->SetEnabled(false);
    m_DmgCollider->SetEnabled(true);
}

void CrossEffect::OnTriggerEnter(Collider& other) {
    if (!IS_ACTIVE || !m_Hero || !other.HasTag("Enemy")) return;
    const Ref<EnemyController> enemy = other.Get<EnemyController>();
    if (!enemy || !enemy->CanHitted() || dynamic_cast<E_Fence*>(enemy.Get())) return;
    DamModel hit = RollHeroHit(*this, m_DmgRatio, true);
    hit.m_InstanceID = InGameManager::getInstance().GenDamInstanceID();
    hit.m_DamBySkill = false;  // the skill attack, with a plain hit's number
    if (enemy->DoHitted(hit) && !enemy->IsBoss()) enemy->SlowDown(m_DmgIntervals);
}
