/*
 * Deals the bat attacks' damage and turns part of it into healing. Both boxes roll a hero hit,
 * offer it to the touched enemy and heal the hero when it is taken; the ring draws a new identity
 * for each hit, while the small box uses the one it holds.
 */
#include "combat/unique/dracula_dmg_boxes.h"

#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_active_skill.h"
#include "combat/skills/hero_hit.h"
#include "enemies/hazards/e_fence.h"
#include "enemies/units/enemy_controller.h"
#include "engine/physics/collider.h"
#include "rules/field/run_field.h"

void DraculaBigDmgBox::StartRadiating() {
    ResetData();
    Radiate(true);
}

void DraculaBigDmgBox::StartRadiatingNonLimit() {
    ResetData();
    Radiate(false);
}

void DraculaBigDmgBox::ResetData() {
    RadiationRing::ResetData();
    // This drops m_OnEndRing at each start, so the owner must set it after StartRadiating or
    // StartRadiatingNonLimit, or the end goes unreported.
    ClearCallback();
}

void DraculaBigDmgBox::End() {
    RadiationRing::End();
    CallIfSet(m_OnEndRing);
}

void DraculaBigDmgBox::Damage(Collider& other) {
    if (!m_Hero) return;
    const Ref<EnemyController> enemy = other.Get<EnemyController>();
    if (!enemy || !enemy->CanHitted() || dynamic_cast<const E_Fence*>(enemy.Get())) return;
    DamModel hit = RollHeroHit(*this, m_DmgRatio, true);
    // A new identity lets the ring hurt the same enemy again at a later call.
    hit.m_InstanceID = RunField::NewHitID();
    if (enemy->DoHitted(hit)) PerformVampirism(hit.m_Dam);
}

void DraculaBigDmgBox::PerformVampirism(float damage) {
    if (m_Hero && m_AbsorbRate > 0) m_Hero->HealHero(damage * m_AbsorbRate, true);
}

void DraculaDmgBox::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Enemy") || !m_Hero || !m_OwnerSkill) return;
    const Ref<EnemyController> enemy = other.Get<EnemyController>();
    if (!enemy) return;
    const ActivePerkStat& row = m_OwnerSkill->m_CurrentSkillStat;
    DamModel hit = RollHeroHit(*m_Hero, row.dmgRatio, m_IsSkill, m_DmgEffect);
    hit.m_Source = m_OwnerSkill->perkName;
    // Applied before the heal, so that grows too: 20 damage times 1.5 is 30, and a rate of 0.1
    // heals 3.
    if (m_MeleeDmgMultiplier > 1) hit.m_Dam *= m_MeleeDmgMultiplier;
    hit.m_DamType = DamType::Melee;
    hit.m_InstanceID = m_InstanceID;
    hit.m_ImpactDirect = Normalized(Position() - enemy->Position());
    hit.m_Knockback = row.knockback;
    if (!enemy->DoHitted(hit)) return;
    PerformVampirism(hit.m_Dam);
    m_OnHit();
}

void DraculaDmgBox::PerformVampirism(float damage) {
    if (m_Hero && m_AbsorbRate > 0) m_Hero->HealHero(damage * m_AbsorbRate, true);
}
