/*
 * Steers a walking enemy in two halves that share enemyDirection. UpdateFindTargetAttack refreshes
 * the target at intervals and stores a unit heading; UpdateKeepMoving turns that heading into the
 * body's velocity. Between two refreshes the enemy goes straight on, even if its target has moved.
 */
#include "enemies/units/e_mover.h"

#include "enemies/units/enemy_classes.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/physics/body.h"
#include "rules/field/run_field.h"
#include "rules/field/run_scene.h"

void E_Mover::OnCreate() {
    EnemyController::OnCreate();
    CalcMaxDistance();
}

void E_Mover::ResetData() {
    EnemyController::ResetData();
    // A zero heading gives a zero velocity, so the enemy stands still until it has aimed again.
    enemyDirection = {0, 0};
}

void E_Mover::UpdateAI() {
    AIUpdateTargetAttack(false);
}

void E_Mover::UpdateAIMoving() {
    AIUpdateMove();
}

void E_Mover::UpdateFindTargetAttack(bool force) {
    if (IsDying() || !IS_ALIVE || OnFreezing || IS_SLEEPING) return;
    // A forced call aims at once and leaves the count alone. Otherwise, with an interval of 0.25 s
    // and frames of 0.125 s, every second frame aims.
    if (!force) {
        timeUpdateCount += Time::Delta();
        if (timeUpdateCount < m_ZombieData->m_TimeUpdate) return;
        timeUpdateCount = 0;
    }
    if (m_ZombieData->m_EnemyMoveType == EnemyMoveType::Dive) return;
    DoFindTargetAttack();
    if (!m_TargetAttack) return;

    const Vec2 toward = m_TargetAttack->Position() - Position();
    if (SqrLength(toward) > m_SqrMaxDistance && !IsBoss() && RunField::State().m_GameplayType != PlayType::Defense) {
        if (RunScene* run = GetIngameBase(); run && run->CheckAllowRelocate()) SetPosition(run->RelocateEnemy(*this));
    }
    // The way it was heading before any relocation, as the next re-aim will put right.
    enemyDirection = Normalized(toward);

    if (m_ZombieData->m_EnemyMoveType == EnemyMoveType::Chase) {
        // A heading with x of exactly 0 counts as left.
        const MoveDirect facing = enemyDirection.x > 0 ? MoveDirect::Right : MoveDirect::Left;
        if (facing != m_TowardDirect) SetDirectToward(facing);
    }
}

void E_Mover::UpdateKeepMoving() {
    if (IS_SLEEPING || !CheckCanMove() || m_ZombieData->m_EnemyMoveType == EnemyMoveType::Stable) return;
    if (m_RigidBody) m_RigidBody->SetVelocity(m_MoveSpeed * enemyDirection);
}
GV_ENEMY_CLASS(E_Mover);
