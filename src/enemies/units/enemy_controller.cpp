#include "enemies/units/enemy_controller.h"

#include <algorithm>
#include <cmath>

#include "enemies/units/enemy_observer_center.h"
#include "engine/physics/collider.h"
#include "foundation/events/notification_key.h"

// TODO(enemies): the whole enemy unit; until then one that appears, takes hits and dies.

void EnemyController::SetCalcStat(float hp, float dmgShoot, float dmgMelee, float moveSpeed) {
    m_ZombieData->m_HP = hp;
    m_ZombieData->m_DamShot = dmgShoot;
    m_ZombieData->m_DamMelee = dmgMelee;
    m_ZombieData->m_MoveSpeed = moveSpeed;
}

void EnemyController::SetSpawnPosition(Vec2 position) {
    SetPosition(position);
}

void EnemyController::ResetData() {
    m_HP = m_HP_Original = m_ZombieData->m_HP;
    m_DMGShoot = m_DMGShoot_Original = m_ZombieData->m_DamShot;
    m_DMGMelee = m_DMGMelee_Original = m_ZombieData->m_DamMelee;
    m_MoveSpeed = m_MoveSpeed_Original = m_ZombieData->m_MoveSpeed;
    m_NotFromGroup = false;
    m_CurrentState = ZombieState::None;
    IS_ALIVE = CAN_GET_DAM = false;
    m_DamHistory.ResetData();
}

void EnemyController::SetConfig(const ZombieModel& data) {
    m_ZombieData = data.Clone();
}

void EnemyController::SetHPShield(float, float) {}

void EnemyController::PhysicsColliderOff() {
    if (m_InternalPhysicsCollider) m_InternalPhysicsCollider->SetEnabled(false);
}

void EnemyController::PhysicsColliderOn() {
    if (m_InternalPhysicsCollider) m_InternalPhysicsCollider->SetEnabled(true);
}

void EnemyController::DoAppear(float) {
    m_CurrentState = ZombieState::Idle;
    IS_ALIVE = CAN_FOCUS = CAN_GET_DAM = true;
    EnemyObserverCenter::DefaultCenter().PostNotification(NotificationKey::OnEnemyAppear, *this);
}

void EnemyController::DoActive() {}

void EnemyController::SetDirectToward(MoveDirect direct) {
    m_TowardDirect = direct;
}

void EnemyController::SetAttackImmediately() {}

void EnemyController::ClearCallback(bool) {
    m_OnDie.Clear();
    m_OnDisappear.Clear();
    m_OnHitted.Clear();
    m_OnHPUpdated.Clear();
}

bool EnemyController::DoHitted(DamModel damData, Callback onDeath, Callback) {
    if (!IS_ALIVE || m_CurrentState == ZombieState::Die) return false;
    if (!m_DamHistory.ReceiveDam(damData.m_InstanceID) || !CAN_GET_DAM) return false;
    m_HP -= damData.m_Dam;
    m_OnHitted(*this);
    m_OnHPUpdated(*this);
    if (m_HP <= 0) {
        DoDie(damData.m_Dam, damData.m_DamType, true);
        if (onDeath) onDeath(*this);
    }
    return true;
}

void EnemyController::HealEnemy(float value, bool) {
    m_HP = std::min(m_HP + value, m_ZombieData->m_HP);
    m_OnHPUpdated(*this);
}

void EnemyController::ApplyHarmfulEffect(const DamEffectModel&) {}

void EnemyController::ApplyDirectHarmfulEffet(const DamEffectModel& effect) {
    ApplyHarmfulEffect(effect);
}

void EnemyController::ApplyHarmfulEffects(const std::vector<DamEffectModel>& effects) {
    for (const DamEffectModel& effect : effects) ApplyHarmfulEffect(effect);
}

float EnemyController::GetHPRatio() const {
    return m_ZombieData->m_HP == 0 ? 0 : m_HP / m_ZombieData->m_HP;
}

void EnemyController::DoDie(float, DamType, bool) {
    if (m_CurrentState == ZombieState::Die) return;
    m_CurrentState = ZombieState::Die;
    IS_ALIVE = CAN_FOCUS = false;
    CancelInvokes();
    m_OnDie(*this);
    EnemyObserverCenter::DefaultCenter().PostNotification(NotificationKey::OnEnemyDie, *this);
    DoDisappear();
}

void EnemyController::Expire(bool animDie) {
    DoDie(0, DamType::Default, animDie);
}

void EnemyController::ForceDie() {
    DoDie(m_HP, DamType::Default, true);
}

void EnemyController::ForceDisappear(float time) {
    Invoke("DoDisappear", time, [this] { DoDisappear(); });
}

void EnemyController::DoDisappear() {
    m_OnDisappear(*this);
    SetActive(false);
}

void EnemyController::StartFreezing(float) {}

void EnemyController::EndFreezing() {}

void EnemyController::SlowDown(float) {}

void EnemyController::DoChangeTargetAttack() {}

bool EnemyController::CanHitted() const {
    return IS_ALIVE && m_CurrentState != ZombieState::Die;
}
