/*
 * Turns hits on a summon into lost points, a bar update, a damage number and, at 0, a call to
 * m_OnDown. A hit that counts first opens the immortal window through DoImmortal, whose routine
 * also bars enemies from picking the summon until EndImmortal lets them again.
 */
#include "combat/weapons/decoy_health.h"

#include <cmath>

#include "combat/damage/dam_model.h"
#include "combat/damage/text_dmg_effect.h"
#include "combat/hud/blood_bar.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/async/waits.h"

void DecoyHealth::SetHP(float hp) {
    currentHP = maxHP = hp;
    if (m_HPBar) m_HPBar->SetValue(1, false);
}

bool DecoyHealth::TakeHit(const DamModel& hit) {
    if (IS_IMMORTAL) return true;
    DoImmortal(kImmortalAfterHit);
    // Only whole points are lost: a hit of 7.8 costs 7, one of 0.9 costs none.
    currentHP -= std::trunc(hit.m_Dam);
    if (currentHP < 1) currentHP = 0;
    currentHP = std::min(currentHP, maxHP);
    if (m_HPBar) m_HPBar->SetValue(maxHP > 0 ? currentHP / maxHP : 0, true);
    TextDMGEffect::Spawn(m_TextDamSpawner ? m_TextDamSpawner->Position() : Position(), -hit.m_Dam, hit.m_IsCrit,
                         hit.m_DamBySkill);
    if (currentHP <= 0 && m_OnDown) m_OnDown();
    return true;
}

void DecoyHealth::DoImmortal(float seconds) {
    EndImmortal();
    RestartRoutine(m_Immortal, IImmortal(seconds));
}

Routine DecoyHealth::IImmortal(float seconds) {
    IS_IMMORTAL = true;
    if (m_ZombieTargetAttack) m_ZombieTargetAttack->CAN_ATTACK = false;
    co_await Seconds(seconds);
    EndImmortal();
}

void DecoyHealth::EndImmortal() {
    IS_IMMORTAL = false;
    if (m_ZombieTargetAttack) m_ZombieTargetAttack->CAN_ATTACK = true;
    StopRoutine(m_Immortal);
}
