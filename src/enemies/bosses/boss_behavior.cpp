/*
 * Starts, times and ends one boss skill, and supplies the two plain ones, standing and walking.
 * StartSkill marks the behaviour active and, given a limit, runs WaitTillEndSkill as a routine on
 * the boss. The limit and a behaviour's own ending both go through EndSkill, whose active flag
 * lets only the first of them reach the boss.
 */
#include "enemies/bosses/boss_behavior.h"

#include "enemies/bosses/boss_controller.h"
#include "engine/async/waits.h"
#include "engine/physics/body.h"
#include "engine/time/time.h"

void BossBehavior::StartSkill(bool isLimitedTime, float timeLimit) {
    IS_ACTIVE = true;
    currentTime = 0;
    // Without a limit nothing here ends the skill; the behaviour has to call EndSkill itself.
    if (!isLimitedTime) return;
    m_Duration = timeLimit;
    // A behaviour started again while an old limit still counts keeps only the new one.
    m_Boss.RestartRoutine(m_LimitRoutine, WaitTillEndSkill());
}

Routine BossBehavior::WaitTillEndSkill() {
    currentTime = 0;
    while (currentTime < m_Duration) {
        if (!IS_ACTIVE || !m_Boss.IS_ALIVE) co_return;
        if (m_Boss.OnFreezing) co_await NextFrame();
        currentTime += Time::Delta();
        co_await NextFrame();
    }
    EndSkill();
}

void BossBehavior::EndSkill() {
    if (!IS_ACTIVE) return;
    // Cleared before the boss is told, because the boss picks the next skill in that call; if it
    // starts this same behaviour again, clearing the flag afterwards would switch the new run off.
    IS_ACTIVE = false;
    m_Boss.EndSkill(*this);
}

Routine BossBehavior::WaitToCallFunc(float time, bool isRealTime, Action<> action) {
    co_await (isRealTime ? RealSeconds(time) : Seconds(time));
    CallIfSet(action);
}

void IdleBehavior::StartSkill(bool isLimitedTime, float timeLimit) {
    BossBehavior::StartSkill(isLimitedTime, timeLimit);
    // Stops the speed left over from a walk or charge, which would otherwise carry the idle boss
    // on.
    if (m_Boss.m_RigidBody && !m_Boss.m_RigidBody->IsStatic()) m_Boss.m_RigidBody->SetVelocity({0, 0});
    if (m_Boss.m_SkeletonAnim) m_Boss.DoIdle(true);
}

MovingBehavior::MovingBehavior(BossController& boss) : BossBehavior(boss) {
    MovingBehavior::ResetData();
}

void MovingBehavior::ResetData() {
    m_Boss.enemyDirection = {0, 0};
    // A reset also drops the listener, so it must be set again before the next walk that needs it.
    OnStartMove = nullptr;
}

void MovingBehavior::StartSkill(bool isLimitedTime, float timeLimit) {
    BossBehavior::StartSkill(isLimitedTime, timeLimit);
    CallIfSet(OnStartMove);
    m_Boss.m_CurrentState = ZombieState::Run;
    if (m_Boss.m_SkeletonAnim) m_Boss.DoAnimMove(animationTimeScale);
}

void MovingBehavior::Update(float /*deltaTime*/) {
    m_Boss.AIUpdateTargetAttack(false);
}

void MovingBehavior::FixedUpdate(float /*fixedDeltaTime*/) {
    m_Boss.AIUpdateMove();
}

void MovingBehavior::DeclareRig(RigNeeds& needs) const {
    needs.Play(m_Boss.GetAnimMove());
}
