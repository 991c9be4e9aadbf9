/*
 * Flies a pooled thorn in a straight line and hurts the enemies it touches without stopping at
 * them. StartMove launches it, LateUpdate ends it when its time is up, and IS_ACTIVE keeps
 * contacts outside the flight from counting.
 */
#include "combat/active/thorn_ball_bullet.h"

#include <algorithm>

#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_hit.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/pool.h"
#include "foundation/util/geometry.h"
#include "rules/field/run_field.h"

void ThornBallBullet::UpdateRenderOrder() {
    if (m_Sprite) m_Sprite->SetSortingOrder(156);
}

void ThornBallBullet::StartMove(Vec2 direction, float speed) {
    ResetData();
    UpdateRenderOrder();
    IS_ACTIVE = true;
    m_MoveDirection = direction;
    m_Speed = speed;
    if (m_Rigidbody) m_Rigidbody->SetVelocity(direction * speed);
    GetNode().SetRotation(MyUtils::LookToTarget2D(direction, 1));
    m_StartTime = Time::Now();
    // A bonus of 0.5 turns 4 seconds into 6, and a negative bonus counts as none. The field is
    // scaled in place, so it must hold the unstretched lifetime when StartMove is called.
    if (m_Hero) m_LifeTime *= std::max(0.0f, m_Hero->m_HeroDataCurrent->m_Stat_ExtendedDuration) + 1;
}

void ThornBallBullet::LateUpdate() {
    if (RunField::IsPaused() || !IS_ACTIVE) return;
    if (Time::Now() >= m_StartTime + m_LifeTime) End();
}

void ThornBallBullet::OnTriggerEnter(Collider& other) {
    if (!IS_ACTIVE || !m_Hero) return;
    EnemyController* enemy = TouchedEnemy(other);
    if (!enemy || !enemy->CanHitted()) return;
    DamModel hit = RollHeroHit(*this, m_DmgRatio, true, m_DmgEffect);
    hit.m_InstanceID = RunField::NewHitID();
    enemy->DoHitted(hit);
}

void ThornBallBullet::End() {
    StopAllRoutines();
    IS_ACTIVE = false;
    // Halted before it is pooled, so no velocity is carried over.
    if (m_Rigidbody) m_Rigidbody->Stop();
    Pool::Despawn(GetNode());
}
