/*
 * Runs one pooled shot from launch to despawn. StartMove resets the flight and Launch sets its
 * velocity; FixedUpdate then bends the heading, while OnTriggerEnter and LateUpdate end the flight
 * on a touch or when its time is up. Strike rolls a hit, stamps its identity and hands it to
 * Deliver. IS_ACTIVE guards these paths, and a burst clears it before the node goes back to the
 * pool.
 */
#include "combat/skills/skill_projectile.h"

#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_hit.h"
#include "enemies/units/enemy_controller.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/pool.h"
#include "foundation/text/game_setting.h"
#include "foundation/world/layers.h"
#include "rules/field/run_field.h"

void SkillProjectile::OnCreate() {
    ActiveProjectile::OnCreate();
    if (!m_Rigidbody) m_Rigidbody = GetNode().Get<Body>();
    if (!m_Collider) m_Collider = GetNode().Get<Collider>();
}

void SkillProjectile::ResetData() {
    m_DmgIDInstance = RunField::NewHitID();
    m_Struck = 0;
    isBoomed = false;
    m_Target = {};
    if (m_Collider) m_Collider->SetEnabled(true);
    if (m_Look) m_Look->SetActive(true);
    if (m_BurstEffect) {
        m_BurstEffect->Stop();
        m_BurstEffect->Clear();
    }
}

void SkillProjectile::StartMove(Vec2 direction, float speed) {
    ResetData();
    Launch(direction, speed);
}

void SkillProjectile::StartMove(Vec2 direction, float speed, Node& target) {
    ResetData();
    // Set after ResetData, which clears the target of the previous flight.
    m_Target = target;
    Launch(direction, speed);
}

void SkillProjectile::Launch(Vec2 direction, float speed) {
    UpdateRenderOrder();
    IS_ACTIVE = true;
    m_MoveDirection = Normalized(direction);
    m_Speed = speed;
    m_StartTime = Time::Now();
    // A range of 8 at speed 4 gives 2 seconds. A speed of 0 or less gives 0, which LateUpdate
    // takes as no time limit.
    m_LifeTime = speed > 0 ? m_Range / speed : 0;
    if (m_AlignToFlight) GetNode().SetRotation(AngleOf(m_MoveDirection));
    if (m_Rigidbody) m_Rigidbody->SetVelocity(m_MoveDirection * m_Speed);
}

void SkillProjectile::FixedUpdate() {
    if (!IS_ACTIVE || !m_Target || m_TurnSpeed <= 0) return;
    // A target that is no longer active is dropped, and the shot flies straight on along its last
    // heading.
    if (!m_Target->IsActive()) {
        m_Target = {};
        return;
    }
    const Vec2 wanted = m_Target->Position() - Position();
    // The turn is capped per step: at 180 degrees a second and a 0.02 second step, the heading
    // moves at most 3.6 degrees.
    const float heading = MoveTowardsAngle(AngleOf(m_MoveDirection), AngleOf(wanted), m_TurnSpeed * Time::Delta());
    m_MoveDirection = FromAngle(heading);
    if (m_AlignToFlight) GetNode().SetRotation(heading);
    if (m_Rigidbody) m_Rigidbody->SetVelocity(m_MoveDirection * m_Speed);
}

void SkillProjectile::LateUpdate() {
    if (RunField::IsPaused() || !IS_ACTIVE || m_LifeTime <= 0) return;
    if (Time::Now() >= m_StartTime + m_LifeTime) DoBoom();
}

void SkillProjectile::OnTriggerEnter(Collider& other) {
    if (!IS_ACTIVE || !m_Hero) return;
    EnemyController* enemy = TouchedEnemy(other);
    if (!enemy || !enemy->CanHitted() || m_Struck >= m_Pierce) return;
    if (m_BurstRadius > 0) {
        DoBoom();
        return;
    }
    // Counted before the strike, and even if the enemy refuses the hit. With m_Pierce at 3, the
    // third enemy ends the flight.
    ++m_Struck;
    Strike(*enemy, m_DmgIDInstance);
    if (m_Struck >= m_Pierce) End();
}

bool SkillProjectile::Deliver(EnemyController& enemy, const DamModel& hit) {
    return enemy.DoHitted(hit);
}

bool SkillProjectile::Strike(EnemyController& enemy, int identity, bool burst) {
    DamModel hit = RollHit();
    if (burst && m_BurstBySkill) hit.m_DamBySkill = true;
    hit.m_InstanceID = identity;
    hit.m_Knockback = m_Knockback;
    if (m_Knockback > 0) hit.m_ImpactDirect = m_MoveDirection;
    // The enemy may be gone once the hit is delivered, so listeners are told through a reference
    // checked afterwards. They hear of refused hits too.
    const Ref<EnemyController> struck = enemy;
    const bool taken = Deliver(enemy, hit);
    if (struck) m_OnHitEnemy(*this, *struck);
    return taken;
}

float SkillProjectile::BurstRadius() const {
    return m_BurstRadius * GetNode().LocalScale().x;
}

DamModel SkillProjectile::RollHit() const {
    return RollHeroHit(*this, m_DmgRatio, m_IsSkill, m_DmgEffect);
}

void SkillProjectile::DoBoom() {
    if (!IS_ACTIVE) return;
    if (m_BurstRadius <= 0) {
        End();
        return;
    }
    // Cleared before the strikes and callbacks, so that none of them can burst the shot a second
    // time.
    IS_ACTIVE = false;
    isBoomed = true;
    if (m_Rigidbody) m_Rigidbody->SetVelocity({0, 0});
    if (m_Collider) m_Collider->SetEnabled(false);
    if (m_Look) m_Look->SetActive(false);
    if (m_BurstEffect && (!m_BurstIsImpact || GameSetting::getInstance().SHOW_IMPACT_EFFECT)) m_BurstEffect->Play();
    if (m_Hero) {
        const float radius = BurstRadius();
        const auto colliders =
            Physics::OverlapCircle(Position(), radius, {Layers::Enemy, Layers::FlyEnemy}, m_BurstMost);
        const int shared = m_BurstOneIdentity ? RunField::NewHitID() : 0;
        for (const Ref<Collider>& collider : colliders) {
            if (!collider) continue;
            if (EnemyController* enemy = TouchedEnemy(*collider)) {
                Strike(*enemy, m_BurstOneIdentity ? shared : RunField::NewHitID(), true);
            }
        }
    }
    m_OnBoom(*this);
    // The node stays out, its look hidden and its collider off, so that the burst effect can play
    // before End despawns it.
    WaitToCallFunc(m_BurstLinger, false, [this] { End(); });
}

void SkillProjectile::End() {
    // Drops a pending linger call, which could otherwise end the next flight of the reused node.
    StopAllRoutines();
    IS_ACTIVE = false;
    if (m_Rigidbody) m_Rigidbody->SetVelocity({0, 0});
    Pool::Despawn(GetNode());
}
