// The rules that run each frame and each physics step, and the statuses that bend them: targets, freezing, knockback,
// slowing, sleep, blindness and pause.
#include "combat/hero/hero_controller.h"
#include "data/catalogue/weapons/weapon_model.h"
#include "enemies/units/character_animation_controller.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/zombie_dam_box.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/async/waits.h"
#include "engine/physics/body.h"
#include "rules/field/run_field.h"

// The common gate of Update and FixedUpdate; a missing or dead hero halts the enemy's thinking.
// Freezing is not tested here, so UpdateAI still runs on a frozen enemy while FixedUpdate holds
// its body still.
bool EnemyController::CanThink() const {
    return !IS_PAUSE && IS_ALIVE && !IS_SLEEPING && m_Hero && m_Hero->IS_ALIVE;
}

void EnemyController::Update() {
    if (CanThink()) UpdateAI();
}

void EnemyController::FixedUpdate() {
    if (OnFreezing) {
        if (m_RigidBody && !m_RigidBody->IsStatic()) m_RigidBody->SetVelocity({0, 0});
        return;
    }
    if (CanThink()) UpdateAIMoving();
}

void EnemyController::LateUpdate() {
    // Neither frozen nor knocked back, it has nothing to count down until one of them starts again.
    if (!OnFreezing && !IS_KNOCKING_BACK) return SetHookResting(Hook::LateUpdate, true);
    const float dt = Time::Delta();
    // The two countdowns are separate, so a freeze and a knockback can overlap and end in
    // different frames.
    if (OnFreezing) {
        freezeTime -= dt;
        if (freezeTime <= 0) EndFreezing();
    }
    if (IS_KNOCKING_BACK) {
        knockbackTime -= dt;
        if (knockbackTime <= 0) DoEndKnockback();
    }
}

void EnemyController::AIUpdateMove() {
    if (m_TargetAttack && CheckCanMove()) UpdateKeepMoving();
}

// The base keeps only the interval count and looks for no target; a kind that aims does so in its
// override.
void EnemyController::UpdateFindTargetAttack(bool force) {
    if (IsDying() || !IS_ALIVE || IS_SLEEPING || force) return;
    timeUpdateCount += Time::Delta();
    if (timeUpdateCount >= m_ZombieData->m_TimeUpdate) timeUpdateCount = 0;
}

// The base counts the time but starts nothing; the overrides compare the count with the cooldown
// and call DoAttack.
void EnemyController::AIUpdateAttack() {
    if (IsDying() || !CheckCanMove() || !IS_ALIVE || IS_SLEEPING || m_ZombieData->m_CoolDownATK <= 0) return;
    deltaTimeAttack += Time::Delta();
}

void EnemyController::DoAttack() {
    BeginAttack();
}

bool EnemyController::BeginAttack() {
    if (IsDying() || IS_SLEEPING) return false;
    DoTurnTowardTarget();
    // The count restarts before the remaining tests, so an attack refused below costs a full
    // cooldown: at 2 s, the next try comes 2 s later.
    deltaTimeAttack = 0;
    if (m_CurrentState == ZombieState::Attack || !CheckCanMove() || !IS_ALIVE || !m_TargetAttack) return false;
    m_CurrentState = ZombieState::Attack;
    // A new attack renews the contact box's hit.
    if (m_ZombieDamBox) m_ZombieDamBox->ResetData();
    return true;
}

// More than a query: it also ends a knockback that has gone far enough. That call still answers
// false, so movement resumes from the next one. The range is squared, so a limit of 4 means 2
// units.
bool EnemyController::CheckCanMove() {
    if (IS_KNOCKING_BACK) {
        if (SqrDistance(Position(), m_KnockbackStart) >= m_SqrMaxKnockbackRange) DoEndKnockback();
        return false;
    }
    return CAN_MOVE;
}

void EnemyController::DoFindTargetAttack() {
    const ZombieTargetAttack* target = m_TargetAttack.Get();
    // A target that is still enabled and active is kept; another is asked for only when it is not.
    if (target && target->IsEnabled() && target->GetNode().IsActive()) return;
    RunField::ChangeTargetAttack(*this);
}

void EnemyController::DoChangeTargetAttack() {
    RunField::ChangeTargetAttack(*this);
}

void EnemyController::DoTurnTowardTarget() {
    if (!m_TargetAttack) return;
    const Node& target = m_TargetAttack->GetNode();
    // The target may sit on a child node, so the enemy faces its parent, or the target itself when
    // it has no parent.
    const Node& owner = target.Parent() ? *target.Parent() : target;
    enemyDirection = Normalized(owner.Position() - Position());
    const MoveDirect facing = enemyDirection.x > 0 ? MoveDirect::Right : MoveDirect::Left;
    if (facing != m_TowardDirect) SetDirectToward(facing);
}

void EnemyController::StartFreezing(float time) {
    OnFreezing = true;
    // LateUpdate rests when nothing is being counted down. Unless it is woken here, freezeTime
    // would never run out.
    SetHookResting(Hook::LateUpdate, false);
    if (m_CharacterAnimation) m_CharacterAnimation->SetSpeed(0);
    if (m_RigidBody && !m_RigidBody->IsStatic()) m_RigidBody->SetVelocity({0, 0});
    // The velocity is cleared first, while the body can still take one. Stable kinds keep their
    // body type here and in EndFreezing, which would otherwise turn them Dynamic.
    if (m_RigidBody && m_ZombieData->m_EnemyMoveType != EnemyMoveType::Stable) m_RigidBody->SetType(BodyType::Static);
    // A new freeze replaces the time left rather than adding to it: with 3 s to go, a freeze of 1
    // s ends after 1 s.
    freezeTime = time;
}

void EnemyController::EndFreezing() {
    OnFreezing = false;
    if (m_CharacterAnimation) m_CharacterAnimation->SetSpeed(1);
    if (m_RigidBody && m_ZombieData->m_EnemyMoveType != EnemyMoveType::Stable) m_RigidBody->SetType(BodyType::Dynamic);
}

void EnemyController::DoKnockBack(float knockBackForce, Vec2 direct) {
    // Pushes do not stack, and a body made static by a freeze is not pushed.
    if (m_ZombieData->m_EnemyMoveType == EnemyMoveType::Stable || !m_RigidBody || m_RigidBody->IsStatic() ||
        IS_KNOCKING_BACK)
        return;
    IS_KNOCKING_BACK = true;
    SetHookResting(Hook::LateUpdate, false);
    m_KnockbackStart = Position();
    // The running speed is cleared first, so that it neither adds to the push nor weakens it.
    m_RigidBody->SetVelocity({0, 0});
    m_RigidBody->AddForce(Normalized(direct) * knockBackForce * 0.9f);
    // The knockback ends by this time in LateUpdate or by distance in CheckCanMove, whichever
    // comes first.
    knockbackTime = WeaponConstants::TIME_KNOCK_BACK;
}

Routine EnemyController::IKnockback() {
    co_await Seconds(WeaponConstants::TIME_KNOCK_BACK);
    DoEndKnockback();
}

void EnemyController::DoEndKnockback() {
    if (m_RigidBody && !m_RigidBody->IsStatic()) m_RigidBody->SetVelocity({0, 0});
    IS_KNOCKING_BACK = false;
}

void EnemyController::SlowDown(float timeSlow) {
    // The normal speed is read from m_ZombieData when the slowing ends, so a change made meanwhile
    // is respected.
    StartTimedBoost(m_SlowRoutine, m_MoveSpeed, [this] { return m_ZombieData->m_MoveSpeed; }, 0.5f, timeSlow);
}

void EnemyController::StartTimedBoost(RoutineHandle& slot, float& value, std::function<float()> base, float factor,
                                      float seconds) {
    if (slot) {
        StopRoutine(slot);
        // Restoring the value before the restart keeps factors from piling up: a speed of 4 slowed
        // to 2 and slowed again goes back to 4, then to 2, not to 1.
        value = base();
    }
    RestartRoutine(slot, ITimedBoost(&value, std::move(base), factor, seconds));
}

// The value is held by pointer across the wait, so it must outlive the routine, as a field of the
// enemy does. The function is taken by value, so the routine keeps its own copy.
Routine EnemyController::ITimedBoost(float* value, std::function<float()> base, float factor, float seconds) {
    *value *= factor;
    co_await Seconds(seconds);
    *value = base();
}

void EnemyController::DoSleepStart(float timeSleep) {
    if (IsBoss()) return;
    CharacterBase::DoSleepStart(timeSleep);
    // An attack cut off by sleep would otherwise leave the state at Attack, and BeginAttack would
    // refuse after waking.
    m_CurrentState = ZombieState::None;
    DoIdle(true);
}

void EnemyController::DoSleepEnd() {
    if (!IS_SLEEPING) return;
    CharacterBase::DoSleepEnd();
    DoIdle(true);
}

void EnemyController::DoBlindStart(float timeBlind) {
    // Bosses can be neither blinded nor put to sleep.
    if (IsBoss()) return;
    CharacterBase::DoBlindStart(timeBlind);
    m_CurrentState = ZombieState::None;
    DoIdle(true);
}

void EnemyController::DoPause() {
    // A repeated pause is ignored, so m_PhysicsSimulateCache keeps what the first one saved.
    if (IS_PAUSE) return;
    CharacterBase::DoPause();
    if (m_RigidBody) m_PhysicsSimulateCache = m_RigidBody->IsSimulated();
}

void EnemyController::DoResume() {
    if (IS_PAUSE) CharacterBase::DoResume();
}

bool EnemyController::CanHitted() const {
    // A dying enemy cannot be hit even while its IS_ALIVE and CAN_GET_DAM are still set.
    return CAN_FOCUS && IS_ALIVE && !IsDying() && CAN_GET_DAM;
}
