#include "combat/weapons/weapon_skill.h"

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "combat/skills/cooldown_bar.h"
#include "enemies/units/enemy_controller.h"
#include "engine/time/time.h"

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
