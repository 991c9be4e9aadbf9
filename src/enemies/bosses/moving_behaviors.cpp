/*
 * Moves a boss about in three ways: a random wander, a timed walk to a point and a dash along its
 * facing. In each, StartSkill sets the move up, FixedUpdate writes the body's velocity again at
 * every step, and the end brings the body to rest. The walk and the dash work out their duration
 * from distance and speed and end on a timer, while the wander leaves its limit to the base.
 * Callbacks are cleared by ResetData, which the constructors call too, so they must be set after
 * it.
 */
#include "enemies/bosses/moving_behaviors.h"

#include <numbers>

#include "enemies/bosses/boss_controller.h"
#include "engine/animation/rig.h"
#include "engine/async/waits.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "foundation/world/layers.h"

namespace {

constexpr float kClearAhead = 3;  // how far a wander looks for the ground before it sets off
constexpr int kRedraws = 5;
constexpr float kTurnChance = 0.25f;
constexpr float kRunRest = 0.3f;

void Halt(BossController& boss) {
    if (boss.m_RigidBody && !boss.m_RigidBody->IsStatic()) boss.m_RigidBody->SetVelocity({0, 0});
}

// A direction straight up or down, with x at 0, faces left.
void Face(BossController& boss, Vec2 direction) {
    boss.SetDirectToward(direction.x > 0 ? MoveDirect::Right : MoveDirect::Left);
}

// An ended move that is still the current skill moves the boss no more.
bool Walks(const BossBehavior& move, BossController& boss) {
    return move.IS_ACTIVE && boss.CheckCanMove() && boss.m_ZombieData->m_EnemyMoveType != EnemyMoveType::Stable &&
           boss.m_RigidBody;
}

}  // namespace

MovingRandomlyBehavior::MovingRandomlyBehavior(BossController& boss) : BossBehavior(boss), groundLayer(Layers::Ground) {
    MovingRandomlyBehavior::ResetData();
}

void MovingRandomlyBehavior::ResetData() {
    m_Boss.enemyDirection = {0, 0};
    OnStartMove = nullptr;
}

// Boxed in on every side, it still goes: the last way drawn.
void MovingRandomlyBehavior::PickDirection() {
    // Up to six draws: the first and five redraws. The first with no ground within three units is
    // taken.
    for (int draw = 0; draw <= kRedraws; ++draw) {
        const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
        m_Direction = {std::cos(angle), std::sin(angle)};
        if (!Physics::Raycast(m_Boss.Position(), m_Direction, kClearAhead, groundLayer)) break;
    }
    Face(m_Boss, m_Direction);
}

void MovingRandomlyBehavior::StartSkill(bool isLimitedTime, float timeLimit) {
    BossBehavior::StartSkill(isLimitedTime, timeLimit);
    CallIfSet(OnStartMove);
    PickDirection();
    m_Boss.m_CurrentState = ZombieState::Run;
    if (m_Boss.m_SkeletonAnim) m_Boss.DoAnimMove(animationTimeScale);
    // Once at most, and not called off by an earlier end: only the boss's death stops it.
    if (Random::Value() <= kTurnChance) m_Boss.StartRoutine(IChangeDirection(timeLimit / 2));
}

// With a limit of 3 the turn comes after 1.5 seconds. PickDirection turns the facing as well,
// which Veer does not.
Routine MovingRandomlyBehavior::IChangeDirection(float delay) {
    co_await Seconds(delay);
    PickDirection();
}

void MovingRandomlyBehavior::Veer(float most) {
    // Going at 90 degrees with `most` at 30, it comes out between 60 and 120; the next FixedUpdate
    // takes it up.
    m_Direction = FromAngle(AngleOf(m_Direction) + Random::Range(-most, most));
}

void MovingRandomlyBehavior::FixedUpdate(float /*fixedDeltaTime*/) {
    if (Walks(*this, m_Boss)) m_Boss.m_RigidBody->SetVelocity(m_Boss.m_MoveSpeed * m_Direction);
}

void MovingRandomlyBehavior::EndSkill() {
    // Halted before the base ends the skill, so that the stop cannot cancel a velocity set by
    // whatever follows.
    Halt(m_Boss);
    BossBehavior::EndSkill();
}

MovingTowardPosBehavior::MovingTowardPosBehavior(BossController& boss, float speedFactor)
    : BossBehavior(boss), m_SpeedMoveMultiplier(speedFactor) {
    MovingTowardPosBehavior::ResetData();
}

void MovingTowardPosBehavior::ResetData() {
    m_Boss.enemyDirection = {0, 0};
    OnStartMove = nullptr;
}

void MovingTowardPosBehavior::StartSkill(bool isLimitedTime, float timeLimit) {
    const float distance = Distance(m_Boss.Position(), destination);
    // Fixed for the whole walk, so that speed and time agree: 6 units at speed 2 and factor 1.5 go
    // at 3 and take 2 seconds. A later change of m_MoveSpeed does not alter it.
    m_SpeedAfterMultiplier = m_Boss.m_MoveSpeed * m_SpeedMoveMultiplier;
    if (m_SpeedAfterMultiplier > 0) timeMove = distance / m_SpeedAfterMultiplier;
    BossBehavior::StartSkill(isLimitedTime, timeLimit);
    CallIfSet(OnStartMove);
    m_Direction = Normalized(destination - m_Boss.Position());
    Face(m_Boss, m_Direction);
    m_Boss.m_CurrentState = ZombieState::Run;
    if (m_Boss.m_SkeletonAnim) m_Boss.DoAnimMove(animationTimeScale);
    m_Boss.StartRoutine(WaitToCallFunc(timeMove, false, Bind(this, &MovingTowardPosBehavior::EndSkill)));
}

// It stops when its time is up, not on arrival.
void MovingTowardPosBehavior::FixedUpdate(float /*fixedDeltaTime*/) {
    if (Walks(*this, m_Boss)) m_Boss.m_RigidBody->SetVelocity(m_SpeedAfterMultiplier * m_Direction);
}

void MovingTowardPosBehavior::EndSkill() {
    Halt(m_Boss);
    BossBehavior::EndSkill();
}

RunTowardBehavior::RunTowardBehavior(BossController& boss, std::string animation, float speedFactor)
    : BossBehavior(boss), animationName(std::move(animation)), moveSpeedModifier(speedFactor) {
    RunTowardBehavior::ResetData();
    // The skeleton is taken once, here, so the boss must have it before this is built; without it
    // StartSkill does not dash.
    if (m_Boss.m_SkeletonAnim) {
        m_SkeletonAnimation = m_Boss.m_SkeletonAnim;
        RunTowardBehavior::InitAnim();
    }
}

// Unlike the other two moves, this leaves enemyDirection alone, since the dash travels along it.
void RunTowardBehavior::ResetData() {
    OnRun = OnEndRun = nullptr;
}

void RunTowardBehavior::StartSkill(bool /*isLimitedTime*/, float /*timeLimit*/) {
    IS_ACTIVE = true;
    if (!m_SkeletonAnimation) return;
    m_Boss.AIUpdateTargetAttack(false);
    RunToward();
}

void RunTowardBehavior::RunToward() {
    m_CurrentState = State::Run;
    m_SkeletonAnimation->Restart(0, animationName, true).SetMix(0);
    // OnRun comes before the speed is read, so a change it makes to speed or range counts towards
    // the duration. A range of 10 at speed 2 and modifier 2.5 takes 2 seconds; a speed of 0 gives
    // no wait instead of a division by zero.
    CallIfSet(OnRun);
    const float speed = m_Boss.m_MoveSpeed * moveSpeedModifier;
    m_Boss.StartRoutine(
        WaitToCallFunc(speed > 0 ? rangeRunning / speed : 0, false, Bind(this, &RunTowardBehavior::EndRun)));
}

void RunTowardBehavior::FixedUpdate(float /*fixedDeltaTime*/) {
    if (IS_ACTIVE && m_CurrentState == State::Run && m_Boss.CheckCanMove() && m_Boss.m_RigidBody)
        m_Boss.m_RigidBody->SetVelocity(m_Boss.m_MoveSpeed * moveSpeedModifier * m_Boss.enemyDirection);
}

void RunTowardBehavior::EndRun() {
    // The skill stays active through the rest of 0.3 seconds, so it is this state that keeps
    // FixedUpdate from driving the boss on after the halt.
    m_CurrentState = State::End;
    Halt(m_Boss);
    CallIfSet(OnEndRun);
    m_Boss.StartRoutine(WaitToCallFunc(kRunRest, false, Bind(this, &RunTowardBehavior::EndSkill)));
}

void RunTowardBehavior::EndSkill() {
    // The timer of the rest may fire after something else has ended the dash; the second end then
    // does nothing.
    if (!IS_ACTIVE) return;
    BossBehavior::EndSkill();
}

void MovingRandomlyBehavior::DeclareRig(RigNeeds& needs) const {
    needs.Play(m_Boss.GetAnimMove());
}

void MovingTowardPosBehavior::DeclareRig(RigNeeds& needs) const {
    needs.Play(m_Boss.GetAnimMove());
}
