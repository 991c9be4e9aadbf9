/*
 * Runs a pooled electric patch that hurts enemies as they enter it. StartEffect restarts the
 * particles, opens the patch to hits and sets the timer that calls End, which returns the node to
 * the pool. OnTriggerEnter ignores contacts outside that span and builds each hit through
 * PatchHit, with a new identity per entry.
 */
#include "combat/active/stormbreaker_sub.h"

#include "combat/hero/hero_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/async/waits.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/pool.h"
#include "foundation/world/layers.h"
#include "rules/field/run_field.h"

void StormbreakerSub::ResetData() {
    if (!m_Particle) return;
    m_Particle->Clear();
    m_Particle->Play();
}

void StormbreakerSub::StartEffect() {
    ResetData();
    IS_ACTIVE = true;
    WaitToCallFunc(m_TimeDisappear, false, [this] { End(); });
}

// A plain hit of the fixed damage, with the hero's critical roll and insta-kill chance, by no skill and pushing nobody.
DamModel StormbreakerSub::PatchHit() const {
    const HeroModel& live = *m_Hero->m_HeroDataCurrent;
    DamModel hit;
    hit.m_Dam = m_Dmg;
    // The chance is a fraction: 0.25 becomes 25, which beats rolls of 0 to 24. The comparison is
    // strict, so a chance of 0 never crits.
    hit.m_IsCrit = live.m_CritChance * 100 > static_cast<float>(Random::Range(0, 100));
    // m_Crit is the extra share, so 0.5 turns 100 damage into 150.
    if (hit.m_IsCrit) hit.m_Dam *= 1 + live.m_Crit;
    hit.m_DamType = DamType::Bullet;
    if (m_DmgEffect.m_Type != DamEffect::None) hit.m_DamEffect = m_DmgEffect;
    hit.m_InstaKill = m_Hero->m_HeroData->m_InstaKillMob;
    return hit;
}

void StormbreakerSub::OnTriggerEnter(Collider& other) {
    if (!IS_ACTIVE || !m_Hero) return;
    const Ref<EnemyController> enemy = other.GetNode().Get<EnemyController>();
    if (!enemy || !enemy->CanHitted()) return;
    DamModel hit = PatchHit();
    hit.m_InstanceID = RunField::NewHitID();
    enemy->DoHitted(hit);
}

Routine StormbreakerSub::IDamage() {
    if (m_CustomAttackTimeValue < 0 || m_CustomAttackTimeValue >= m_TimeDisappear) co_return;
    co_await Seconds(m_CustomAttackTimeValue);
    Damage();
}

void StormbreakerSub::Damage() {
    if (!m_DmgCollider || !m_Hero) return;
    const int identity = RunField::NewHitID();
    for (const Ref<Collider>& collider : Physics::Overlap(*m_DmgCollider, Layers::Enemy, kMostHits)) {
        if (!collider || !collider->HasTag("Enemy")) continue;
        const Ref<EnemyController> enemy = collider->GetNode().GetInParents<EnemyController>();
        if (!enemy || !enemy->CanHitted()) continue;
        DamModel hit = PatchHit();
        hit.m_InstanceID = identity;
        enemy->DoHitted(hit);
    }
}

void StormbreakerSub::End() {
    IS_ACTIVE = false;
    if (m_Particle) {
        m_Particle->Stop();
        m_Particle->Clear();
    }
    // Drops the timer from StartEffect, so that a patch ended early cannot be ended again by it
    // after the pool has handed it out anew.
    CancelInvokes();
    StopAllRoutines();
    Pool::Despawn(GetNode());
}
