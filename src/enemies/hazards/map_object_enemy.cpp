/*
 * Gives map objects a zero-HP setup, a freeze and idle that leave position alone, and a shared
 * first half of dying. Subclasses call Break from DoDie and finish the removal themselves.
 */
#include "enemies/hazards/map_object_enemy.h"

#include "enemies/units/character_animation_controller.h"
#include "engine/physics/body.h"

void MapObjectEnemy::LoadConfig() {
    m_ZombieData->m_HP = 0;
    m_HP = 0;
    m_ZombieData->m_CanBeDamagedByBomb = false;
}

void MapObjectEnemy::StartFreezing(float time) {
    OnFreezing = true;
    SetHookResting(Hook::LateUpdate, false);
    if (m_CharacterAnimation) m_CharacterAnimation->SetSpeed(0);
    freezeTime = time;
}

void MapObjectEnemy::EndFreezing() {
    CancelInvoke("EndFreezing");
    OnFreezing = false;
    if (m_CharacterAnimation) m_CharacterAnimation->SetSpeed(1);
}

void MapObjectEnemy::DoIdle(bool isForce) {
    if (IsDying()) return;
    // Runs before the early return below, so even an object already idle gets its physics back.
    if (m_RigidBody && !m_RigidBody->IsSimulated()) m_RigidBody->SetSimulated(true);
    if (!isForce && (!IS_ALIVE || m_CurrentState == ZombieState::Idle)) return;
    IS_MOVING = false;
    m_CurrentState = ZombieState::Idle;
}

bool MapObjectEnemy::Break() {
    // The guard makes death happen once, however many hits or calls arrive.
    if (!IS_ALIVE || IsDying()) return false;
    DoBlindEnd();
    if (m_HitBox) m_HitBox->SetActive(false);
    EndFreezing();
    StopDeathRoutines();
    CancelInvokes();
    RemoveListDamFX();
    CAN_GET_DAM = CAN_MOVE = IS_ALIVE = CAN_FOCUS = false;
    if (m_RigidBody) m_PhysicsSimulateCache = m_RigidBody->IsSimulated();
    m_CurrentState = ZombieState::Die;
    UpdateRenderOrder();
    // Last, so that listeners find the object already marked dead.
    m_OnDie(*this);
    return true;
}
