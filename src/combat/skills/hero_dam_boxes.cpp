/*
 * Turns contact with an enemy into damage in three ways. The weapon's box and the summon's box
 * react when a collider enters and roll a hit from the hero's stats; the burning area polls what
 * lies inside it on a timer and rolls no critical. The hit identity tells repeated contacts apart:
 * the weapon's box keeps its number until Refresh, the other two draw a new one for each touch or
 * tick.
 */
#include "combat/skills/hero_dam_boxes.h"

#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_active_skill.h"
#include "combat/skills/hero_hit.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "foundation/world/layers.h"
#include "rules/field/run_field.h"

void WeaponDamBox::OnCreate() {
    if (!m_CacheTransform) m_CacheTransform = GetNode();
    if (!m_Collider) m_Collider = GetNode().Get<Collider>();
}

void WeaponDamBox::Refresh() {
    m_InstanceID = RunField::NewHitID();
}

void WeaponDamBox::OnTriggerEnter(Collider& other) {
    EnemyController* enemy = TouchedEnemy(other);
    if (!enemy || !m_Hero || !m_OwnerSkill) return;
    // Rolled anew for each enemy, so one swing can be critical on one and plain on the next.
    DamModel hit = RollHeroHit(*m_Hero, m_OwnerSkill->m_CurrentSkillStat.dmgRatio, m_IsSkill, m_DmgEffect);
    hit.m_Source = m_OwnerSkill->perkName;
    if (m_MeleeDmgMultiplier > 1) hit.m_Dam *= m_MeleeDmgMultiplier;
    hit.m_DamType = DamType::Melee;
    hit.m_InstanceID = m_InstanceID;
    // Towards the box: a positive knock-back pulls the enemy in.
    hit.m_ImpactDirect = Normalized(Position() - enemy->Position());
    hit.m_Knockback = m_OwnerSkill->m_CurrentSkillStat.knockback;
    const bool taken = enemy->DoHitted(hit, Bind(this, [this](EnemyController& dead) { m_OnDeath(dead); }),
                                       Bind(this, [this](EnemyController& gone) { m_OnDisappear(gone); }));
    if (taken) m_OnHit();
}

void PetDmgBox::SetSkill(HeroController& hero, float ratio, float knockbackForce) {
    m_Hero = hero;
    dmgRatio = ratio;
    knockback = knockbackForce;
}

void PetDmgBox::OnTriggerEnter(Collider& other) {
    EnemyController* enemy = TouchedEnemy(other);
    if (!enemy || !enemy->CanHitted() || !m_Hero) return;
    const DamModel rolled = RollHeroHit(*m_Hero, dmgRatio, m_IsSkill);
    DamModel hit;
    // Only damage and critical flag are taken from the roll; the new record keeps its defaults for
    // the bonuses.
    hit.m_Dam = rolled.m_Dam * m_DmgMultiplier;
    hit.m_IsCrit = rolled.m_IsCrit;
    hit.m_Source = m_Source;
    hit.m_DamType = DamType::Bullet;
    hit.m_InstanceID = RunField::NewHitID();
    hit.m_ImpactDirect = Normalized(enemy->Position() - Position());
    hit.m_Knockback = knockback;
    enemy->DoHitted(hit);
}

void GunDPS::OnCreate() {
    if (!m_Collider) m_Collider = GetNode().Get<Collider>();
}

void GunDPS::EnableDam() {
    CancelInvoke("EnableDam");
    if (m_Collider) m_Collider->SetEnabled(true);
}

void GunDPS::DisableDam() {
    if (m_Collider) m_Collider->SetEnabled(false);
}

void GunDPS::CheckDam(bool forceCheck) {
    if (!forceCheck && Time::Now() - timeCheckDam < m_TimeStep) return;
    // Stamped before the checks below, so a switched-off area still uses up its ticks, and a
    // forced check also restarts the wait.
    timeCheckDam = Time::Now();
    if (!m_Hero || !m_Collider || !m_Collider->IsEnabled()) return;
    const HeroModel& live = *m_Hero->m_HeroDataCurrent;
    DamModel hit;
    // A rate times the tick: damage 100, flame share 0.4 and a step of 0.5 give 20 per tick, 40 a
    // second.
    hit.m_Dam = live.m_Dmg * live.m_Stat_FlameThrowerDmg * m_TimeStep;
    hit.m_InstanceID = RunField::NewHitID();
    for (const Ref<Collider>& inside : Physics::Overlap(*m_Collider, {Layers::Enemy, Layers::FlyEnemy}, kMostTargets)) {
        if (!inside) continue;
        EnemyController* enemy = TouchedEnemy(*inside);
        if (enemy && enemy->CAN_GET_DAM) enemy->DoHitted(hit);
    }
}
