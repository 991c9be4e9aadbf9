#include "enemies/units/e_dash.h"

#include "data/catalogue/enemies/db_enemy_look.h"

#include "enemies/units/enemy_classes.h"
#include "enemies/units/zombie_dam_box.h"
#include "engine/async/waits.h"
#include "engine/physics/body.h"

void E_Dash::ResetData() {
    E_Mover::ResetData();
    // A dasher pooled in mid-dash would otherwise start its next life at the dash's speed.
    StopDash();
}

void E_Dash::StopDash() {
    StopRoutine(m_DashRoutine);
    m_IsDashing = false;
}

void E_Dash::UpdateAI() {
    E_Mover::UpdateAI();
    AIUpdateDash();
}

void E_Dash::AIUpdateDash() {
    if (IsDying() || !CheckCanMove() || !IS_ALIVE || IS_SLEEPING || m_ZombieData->m_CoolDownATK <= 0 || m_IsDashing)
        return;
    deltaTimeAttack += Time::Delta();
    if (deltaTimeAttack >= m_ZombieData->m_CoolDownATK) DoAttack();
}

void E_Dash::DoAttack() {
    if (IsDying() || IS_SLEEPING) return;
    DoTurnTowardTarget();
    deltaTimeAttack = 0;
    if (!CheckCanMove() || !IS_ALIVE || !m_TargetAttack) return;
    m_CurrentState = ZombieState::Attack;
    if (m_ZombieDamBox) m_ZombieDamBox->ResetData();
    if (m_IsDashing) return;
    m_IsDashing = true;
    RestartRoutine(m_DashRoutine, IDash());
}

Routine E_Dash::IDash() {
    co_await Seconds(m_TimeDash);
    OnDashEnd();
}

void E_Dash::UpdateKeepMoving() {
    if (IS_SLEEPING || !CheckCanMove() || m_ZombieData->m_EnemyMoveType == EnemyMoveType::Stable) return;
    if (m_RigidBody) m_RigidBody->SetVelocity(m_MoveSpeed * enemyDirection * (m_IsDashing ? m_DashModifier : 1.0f));
}

void E_Dash::DoDie(float dam, DamType damType, bool animDie) {
    E_Mover::DoDie(dam, damType, animDie);
    StopDash();
}

// A quadruped's lunge: short and fast, so the hero can step aside.
void BuildDashParts(E_Dash& dasher, const DBEnemyLook& /*row*/) {
    dasher.m_TimeDash = 0.8f;
    dasher.m_DashModifier = 2.5f;
}

GV_ENEMY_CLASS(E_Dash, BuildDashParts);
