/*
 * Rolls a growing ball in a straight line and deals a fresh hit to each enemy it touches.
 * StartMove sets the velocity and starts the growth, LateUpdate watches the clock, and End returns
 * the node to the pool. IS_ACTIVE links them: outside a roll, neither contacts nor the clock have
 * any effect.
 */
#include "combat/unique/snowball_bullet.h"

#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_hit.h"
#include "enemies/units/enemy_controller.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/scene/pool.h"
#include "engine/tween/tweens.h"
#include "rules/field/run_field.h"

void SnowballBullet::OnCreate() {
    ActiveProjectile::OnCreate();
    if (!m_Rigidbody) m_Rigidbody = GetNode().Get<Body>();
}

void SnowballBullet::ResetData() {
    m_DmgIDInstance = RunField::NewHitID();
}

void SnowballBullet::StartMove(Vec2 direction, float speed) {
    ResetData();
    UpdateRenderOrder();
    IS_ACTIVE = true;
    m_MoveDirection = direction;
    m_Speed = speed;
    if (m_SnowballAnimationTransform) m_SnowballAnimationTransform->SetLocalScale({direction.x >= 0 ? 1.0f : -1.0f, 1});
    if (m_SnowballAnimation) m_SnowballAnimation->Play("roll", true);
    if (m_Rigidbody) m_Rigidbody->SetVelocity(direction * speed);
    m_StartTime = Time::Now();
    // A pooled node still has the scale of its last roll, so it is set back to zero before growing
    // again.
    GetNode().SetLocalScale(0);
    Tweens::Scale(GetNode(), m_MaxScale, m_LifeTime);
}

void SnowballBullet::LateUpdate() {
    if (RunField::IsPaused() || !IS_ACTIVE) return;
    // With a lifetime of zero the ball ends at its first unpaused check.
    if (Time::Now() >= m_StartTime + m_LifeTime) End();
}

void SnowballBullet::OnTriggerEnter(Collider& other) {
    if (!IS_ACTIVE || !m_Hero) return;
    EnemyController* enemy = TouchedEnemy(other);
    if (!enemy || !enemy->CanHitted()) return;
    DamModel hit = RollHeroHit(*this, m_DmgRatio, true, m_DmgEffect);
    hit.m_InstanceID = RunField::NewHitID();
    enemy->DoHitted(hit);
}

void SnowballBullet::End() {
    StopAllRoutines();
    // The growth tween is killed before the node goes back, or it could go on scaling a pooled
    // ball.
    Tweens::Kill(GetNode());
    IS_ACTIVE = false;
    if (m_Rigidbody) m_Rigidbody->SetVelocity({0, 0});
    Pool::Despawn(GetNode());
}
