/*
 * Runs a weapon's cycle of attack and reload. Update counts currentCooldown down while
 * m_IsUsingSkill is false and calls UseSkill once it reaches zero; EnterCooldown loads the next
 * reload and clears the flag. An attack that sets the flag therefore has to see it cleared again,
 * or the countdown stays halted.
 */
#include "combat/weapons/weapon_skill.h"

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "combat/skills/cooldown_bar.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/time/time.h"

void WeaponSkill::SetSkill(const Shared<PerkModel>& perk) {
    // Comes first because the UseSkill call below may already need the templates.
    LoadPrefabs();
    HeroActiveSkill::SetSkill(perk);
    if (!m_Hero) return;
    if (m_Aim != Aim::Unchanged) {
        m_Hero->m_AutoAim = m_Aim == Aim::Target;
        m_Hero->m_ManualAim = m_Aim == Aim::Walk;
    }
    OnSetUp();
    UseSkill();
    ShowCooldownBar();
}

void WeaponSkill::Update() {
    if (!m_Hero) return;
    HeroController& hero = *m_Hero;
    if (hero.m_OnFreezing) return;
    if (!hero.IS_ALIVE) {
        StopAllRoutines();
        return;
    }
    if (!m_Active || hero.LOCK_WEAPON || m_IsUsingSkill) return;
    currentCooldown -= Time::Delta();
    if (hero.m_CooldownBar)
        hero.m_CooldownBar->SetValue((cooldownValue - currentCooldown) / cooldownValue, m_TrailingBar);
    if (currentCooldown <= 0) UseSkill();
}

void WeaponSkill::ActivateSkill() {
    HeroActiveSkill::ActivateSkill();
    m_IsUsingSkill = false;
}

void WeaponSkill::EnterCooldown() {
    currentCooldown = cooldownValue = WeaponCooldown();
    m_IsUsingSkill = false;
}

void WeaponSkill::SetIncreaseStat(const ActivePerkStat& row) {
    HeroActiveSkill::SetIncreaseStat(row);
    if (m_Hero && m_Hero->m_HeroData->m_WeaponDmgX2) m_CurrentSkillStat.dmgRatio *= 2;
}

bool WeaponSkill::ReadyToFire() {
    if (!m_Hero->IS_ALIVE) {
        m_IsUsingSkill = false;
        return false;
    }
    if (m_Hero->m_OnFreezing) {
        // This clears the busy flag too, so both refusals leave the weapon free for Update to
        // count down again.
        EnterCooldown();
        return false;
    }
    return true;
}

void WeaponSkill::ShowCooldownBar() {
    if (!m_Hero || !m_Hero->m_CooldownBar) return;
    m_Hero->m_CooldownBar->SetActive(true);
    m_Hero->m_CooldownBar->Show();
}

Vec2 BodyMiddle(const HeroController& hero) {
    return hero.m_HitBox ? hero.m_HitBox->Position() : hero.Position();
}

Vec2 BodyMiddle(const EnemyController& enemy) {
    return enemy.m_HitBox ? enemy.m_HitBox->Position() : enemy.Position();
}
