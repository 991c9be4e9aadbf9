/*
 * Runs one projectile in two modes, chosen by StartMove: tossed, where the caller's impulse and
 * gravity shape the flight, or launched at a set velocity. Each start resets what the last pooled
 * flight left, then works out lifetime and hit limit from the hero's stats. Touches deal damage
 * under the flight's current hit identity. Time or, with m_LimitHit, enough accepted hits lead to
 * End.
 */
#include "combat/active/brick.h"

#include <algorithm>

#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_hit.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/physics/body.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/pool.h"
#include "rules/field/run_field.h"

namespace {

// Spins the body itself; a tossed brick turns just its picture, in Update.
constexpr float kBellSpin = 1080;

}  // namespace

void Brick::OnCreate() {
    ActiveProjectile::OnCreate();
    if (!m_Rigidbody) m_Rigidbody = GetNode().Get<Body>();
}

void Brick::ResetData() {
    m_DmgIDInstance = RunField::NewHitID();
    currentHitCount = 0;
    m_ChangedID = false;
    if (m_Rigidbody) m_Rigidbody->Stop();
    // Both rotations are cleared, since a launch turns the whole node and a toss turns the
    // sprite's child.
    GetNode().SetRotation(0);
    if (m_Sprite) m_Sprite->GetNode().SetLocalRotation(0);
    if (m_BrickParticle) m_BrickParticle->Play();
}

void Brick::StartMove(bool moveByVelocity, Vec2 velocity) {
    // Stops the body, so it must run before the velocity is set here, and a caller's impulse must
    // follow StartMove.
    ResetData();
    UpdateRenderOrder();
    m_MoveByVelocity = moveByVelocity;
    IS_ACTIVE = true;
    m_MoveDirection = velocity;
    if (moveByVelocity && m_Rigidbody) {
        m_Rigidbody->SetVelocity(velocity);
        m_Rigidbody->SetAngularVelocity(kBellSpin);
    }
    m_StartTime = Time::Now();
    const float longer = m_Hero ? std::max(0.0f, m_Hero->m_HeroDataCurrent->m_Stat_ExtendedDuration) : 0;
    // Worked out from m_FlightTime each time, so reuse does not pile the bonus up: 2 s with a
    // bonus of 0.5 lasts 3 s.
    m_LifeTime = m_FlightTime * (longer + 1);
    const int most = m_Hero ? m_Hero->m_HeroData->m_Stat_Brick_DMGCount : 0;
    // The hero's stat replaces the default instead of adding to it: 5 allows five hits, 0 leaves
    // the default.
    m_MaxHitCount = most >= 1 ? most : m_DefaultMaxHitCount;
}

void Brick::Update() {
    if (!IS_ACTIVE || m_MoveByVelocity) return;
    if (m_Sprite) m_Sprite->GetNode().Rotate(m_Tumble * Time::Delta());
    // The first downward velocity marks the top of the toss. The flag keeps the new identity to
    // one a flight; without it each falling frame would draw another.
    if (!m_ChangedID && m_Rigidbody && m_Rigidbody->Velocity().y < 0) {
        m_DmgIDInstance = RunField::NewHitID();
        m_ChangedID = true;
    }
}

void Brick::LateUpdate() {
    if (RunField::IsPaused() || !IS_ACTIVE) return;
    if (Time::Now() >= m_StartTime + m_LifeTime) End();
}

void Brick::OnTriggerEnter(Collider& other) {
    if (!IS_ACTIVE || !m_Hero) return;
    EnemyController* enemy = TouchedEnemy(other);
    if (!enemy || !enemy->CanHitted()) return;
    DamModel hit = RollHeroHit(*this, m_DmgRatio, true, m_DmgEffect);
    hit.m_InstanceID = m_DmgIDInstance;
    // Pushes the way the brick is moving at that moment: a velocity of (3, -4) gives (0.6, -0.8).
    hit.m_ImpactDirect = m_Rigidbody ? Normalized(m_Rigidbody->Velocity()) : Vec2{0, 0};
    hit.m_Knockback = m_Knockback;
    // A refused hit does not use up the limit, because the counter moves after DoHitted has
    // accepted. With a limit of 3 the third accepted hit ends the flight.
    if (enemy->DoHitted(hit) && m_LimitHit && ++currentHitCount >= m_MaxHitCount) End();
}

void Brick::End() {
    StopAllRoutines();
    IS_ACTIVE = false;
    if (m_Rigidbody) m_Rigidbody->Stop();
    Pool::Despawn(GetNode());
}
