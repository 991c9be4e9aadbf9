#include "combat/gear/arrow_rain.h"

#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_hit.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/render/particle_system.h"
#include "engine/scene/pool.h"
#include "foundation/world/tags.h"
#include "rules/field/run_field.h"

void ArrowRainDamager::OnParticleCollision(Node& other) {
    if (!m_Owner || !m_DamageOn) return;
    // An arrow may land on the enemy's body or on its hit box below it.
    const Ref<EnemyController> enemy = other.GetInParents<EnemyController>();
    if (!enemy || !enemy->GetNode().HasTag(GameTag::ENEMY) || !enemy->CanHitted()) return;
    // The roll gives the critical and the rank bonuses; the amount is the rain's own.
    DamModel hit = RollHeroHit(*m_Owner, 1, true);
    hit.m_Dam = m_Dmg * (hit.m_IsCrit ? 1 + m_Owner->m_HeroDataCurrent->m_Crit : 1);
    hit.m_DamBySkill = false;
    // Every arrow that lands is a hit of its own.
    hit.m_InstanceID = RunField::NewHitID();
    if (enemy->DoHitted(hit) && enemy && !enemy->IsBoss()) enemy->SlowDown(m_DmgInterval);
}

void ArrowRain::Strike() {
    UpdateRenderOrder();
    ResetData();
    IS_ACTIVE = true;
    if (m_ArrowRainParticle) m_ArrowRainParticle->Play();
    if (m_Damager && m_Hero) {
        float damage = m_DmgRatio * m_Hero->m_DmgSkillWithBuff;
        if (m_Hero->m_HeroData->m_ArrowRainDMGx2) damage *= 2;
        m_Damager->m_Dmg = damage;
        m_Damager->m_Owner = m_Hero;
        m_Damager->m_DamageOn = true;
        m_Damager->m_DmgInterval = m_DmgIntervals;
    }
    WaitToCallFunc(m_Duration, false, [this] { End(); });
}

void ArrowRain::End() {
    CancelInvokes();
    StopAllRoutines();
    if (m_ArrowRainParticle) m_ArrowRainParticle->Stop();
    IS_ACTIVE = false;
    if (m_Damager) m_Damager->m_DamageOn = false;
    Pool::Despawn(GetNode());
}
