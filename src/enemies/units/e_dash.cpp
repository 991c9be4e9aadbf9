/*
 * Sets the lunge time of both dashing enemies in place of the template's default, and makes
 * E_DashAndShoot slash when its dash runs out.
 */
#include "enemies/units/e_dash.h"

#include "data/catalogue/enemies/db_enemy_look.h"
#include "enemies/units/e_melee.h"
#include "enemies/units/e_melee_dmg_box.h"
#include "enemies/units/enemy_classes.h"

namespace {

// A quadruped's lunge: short and fast, so the hero can step aside.
constexpr float kLungeTime = 0.8f;

}  // namespace

void E_DashAndShoot::OnStart() {
    Dashing::OnStart();
    if (m_MeleeDmgBox) m_MeleeDmgBox->ResetAnim();
}

void E_DashAndShoot::OnDashEnd() {
    // This override replaces the base's, so it must lower the flag itself, or AIUpdateDash would
    // start no further dash.
    m_IsDashing = false;
    DoSlash();
}

void E_DashAndShoot::DoSlash() {
    // Heading (-1, 0) gives the container half a turn, which would leave the effect upside down;
    // the mirroring rights it.
    SlashAlong(m_AttackContainer, m_MeleeDmgBox, enemyDirection, m_AnimName, enemyDirection.x < 0);
}

void BuildDashParts(E_Dash& dasher, const DBEnemyLook& /*row*/) {
    dasher.m_TimeDash = kLungeTime;
}

void BuildDashAndShootParts(E_DashAndShoot& dasher, const DBEnemyLook& row) {
    dasher.m_TimeDash = kLungeTime;
    dasher.m_MeleeDmgBox = BuildSlash(dasher, row, dasher.m_AttackContainer);
}

GV_ENEMY_CLASS(E_Dash, BuildDashParts);
GV_ENEMY_CLASS(E_DashAndShoot, BuildDashAndShootParts);
