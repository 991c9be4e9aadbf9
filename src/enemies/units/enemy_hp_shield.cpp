/*
 * Holds shield points that hits wear down by their unabsorbed share, then tells the owner and
 * switches itself off when they run out.
 */
#include "enemies/units/enemy_hp_shield.h"

#include "enemies/units/enemy_controller.h"
#include "foundation/effects/flashing_effect.h"

namespace {
constexpr float kMostAbsorbtion = 0.99f;
}

void EnemyHPShield::SetShield(float hp, float absorbtion) {
    if (hp <= 0) return TurnOffShield();
    m_ShieldAbsorbtion = absorbtion;
    Normalize();
    m_HP = hp;
    IS_ACTIVE = true;
    SetActive(true);
}

void EnemyHPShield::Damage(float dmg) {
    if (!IS_ACTIVE) return;
    m_HP -= (1 - m_ShieldAbsorbtion) * dmg;
    if (flashingEffect) flashingEffect->Flash();
    if (m_HP > 0) return;
    // The owner hears of the break while IS_ACTIVE is still true.
    if (m_Owner) m_Owner->OnHPShieldBroken();
    TurnOffShield();
}

void EnemyHPShield::TurnOffShield() {
    IS_ACTIVE = false;
    SetActive(false);
}

void EnemyHPShield::Normalize() {
    if (m_ShieldAbsorbtion < 0) m_ShieldAbsorbtion = 0;
    // At 1 a hit would cost nothing and the shield could never break.
    if (m_ShieldAbsorbtion >= 1) m_ShieldAbsorbtion = kMostAbsorbtion;
}
