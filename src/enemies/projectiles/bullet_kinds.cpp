/*
 * Gives four enemy bullets their own launch or step on top of the shared flight. The side-shedding
 * bullet and the laser replace or extend DoStartMove, which the StartMove forms call. The homing
 * and thrown bullets have their own entry points, which must reset the flight first because the
 * object may be reused.
 */
#include "enemies/projectiles/bullet_kinds.h"

#include <cmath>

#include "enemies/units/enemy_controller.h"
#include "engine/async/waits.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "rules/field/run_field.h"
#include "rules/field/run_scene.h"

namespace {

constexpr float kHomingStart = 0.05f;  // the countdown to the first correction, as a new bullet has it
constexpr float kDefaultThrowSpeed = 3;

}  // namespace

void E_HorizonBullet::DoStartMove() {
    E_BulletController::DoStartMove();
    StartRoutine(IShedSideBullets());
}

// The wait is fixed at the start by the data's speed, so the pairs lie the same distance apart whatever the hero's
// factor.
Routine E_HorizonBullet::IShedSideBullets() {
    const float speed = m_BulletData.m_BulletSpeed;
    // An interval of 1.5 units at speed 3 waits 0.5 s; a speed of 0 gives no wait, and the loop
    // then stops after one pair.
    const float wait = speed > 0 ? m_ShootIntervals / speed : 0;
    while (IS_ALIVE) {
        // Read again for each pair, so the pair stays square to a heading that has turned since.
        const float angle = AngleOf(m_MoveDirect);
        SpawnBullet(Position(), FromAngle(angle - 90));
        SpawnBullet(Position(), FromAngle(angle + 90));
        if (wait <= 0) co_return;
        co_await Seconds(wait);
    }
}

void E_HorizonBullet::SpawnBullet(Vec2 startPosition, Vec2 direction) {
    if (!bulletSide || !bulletSideConfig || !m_Owner) return;
    const Ref<E_BulletController> side = bulletSide.Spawn(startPosition, 0, &RunField::EnemyBullets());
    if (!side) return;
    side->SetData(*m_ZombieData, *bulletSideConfig, *m_Owner);
    side->RemoveCallback();
    side->StartMove(direction);
}

void Snail4Bullet::StartMoveSnailBullet(Vec2 target, Vec2 direction) {
    ResetData();
    m_TargetPoint = target;
    SetDirection(direction);
    // ResetData leaves this countdown alone, so without the line a reused bullet would begin with
    // the last flight's remainder.
    m_TimeHoming = kHomingStart;
    DoStartMove();
}

void Snail4Bullet::FixedUpdate() {
    if (!IS_ALIVE || !Deploy || !m_Rigibody) return;
    const float step = Time::FixedDelta();
    timeCount += step;
    // Both sides are squared distances: 0.09 means within 0.3 units.
    if (SqrDistance(m_TargetPoint, Position()) <= sqrDelta) {
        EndMove();
        return;
    }
    UpdateHoming(step, m_TargetPoint);
}

void E_BulletLaserStarfish::DoStartMove() {
    if (!m_BulletData.m_BeLaser) return;
    Invoke("DoLaserEnd", kLaserTime, [this] { EndMove(); });
}

void E_BulletThrowController::OnCreate() {
    E_BulletController::OnCreate();
    if (m_Rigibody) m_ThrowGravityScale = m_Rigibody->m_GravityScale;
}

// Solves the parabola through the target for speed: v² = g·dx² / (2·cos·(sin·dx − cos·dy)). At 45
// degrees, with a target 4 units away on the level and gravity 10, that is 160 / 4, so about 6.3.
float E_BulletThrowController::ThrowSpeed(Vec2 target, Vec2 direction, float gravity) const {
    const float dx = target.x - Position().x;
    const float dy = target.y - Position().y;
    const float den = 2 * direction.x * (direction.y * dx - direction.x * dy);
    const float num = dx * dx * gravity;
    // A vertical throw, or a target on or above the line of aim, has no solution and takes the
    // default, which is still clamped.
    const float speed = den != 0 && den * num > 0 ? std::sqrt(num / den) : kDefaultThrowSpeed;
    return std::clamp(speed, m_MinSpeed, m_MaxSpeed);
}

void E_BulletThrowController::ThrowToPos(Vec2 target, Vec2 direction) {
    ResetData();
    throwVelocity = {0, 0};
    if (RunScene* run = GetInGameBase()) run->OnEnemyBulletSpawned(*this);
    DoIdle();
    if (!m_Rigibody) return;
    Body& body = *m_Rigibody;
    // ResetData has just zeroed the gravity and frozen rotation, so both are restored before
    // launch.
    body.m_GravityScale = m_ThrowGravityScale;
    body.SetSimulated(true);
    body.SetType(BodyType::Dynamic);
    body.SetConstraints(Constraints::None);
    throwVelocity = direction * ThrowSpeed(target, direction, -Physics::kGravity * m_ThrowGravityScale);
    body.SetVelocity(throwVelocity);
    body.SetAngularVelocity(kSpin);
}
