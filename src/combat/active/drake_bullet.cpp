/*
 * Steers a pooled bolt from launch to burst. StartMove sets the course and IS_ACTIVE, then
 * FixedUpdate turns the bolt in small steps until it is near its point. Touching an enemy,
 * arriving or running out of time all lead to End, which clears IS_ACTIVE and returns the bolt to
 * its pool. The launcher must set the hero, lifetime, ratio and impact effect before calling
 * StartMove.
 */
#include "combat/active/drake_bullet.h"

#include <algorithm>
#include <cmath>

#include "combat/active/skill_looks.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_hit.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/physics/body.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/pool.h"
#include "foundation/text/game_setting.h"
#include "rules/field/run_field.h"

namespace {

// How long a burst's sparks play before it goes back.
constexpr float kImpactLinger = 0.5f;

}  // namespace

void DrakeBullet::OnCreate() {
    ActiveProjectile::OnCreate();
    if (!m_Rigidbody) m_Rigidbody = GetNode().Get<Body>();
    m_TrailChildRenderers = SkillLooks::Ribbons(GetNode());
}

void DrakeBullet::UpdateRenderOrder() {
    if (m_DrakeBulletSprite) m_DrakeBulletSprite->SetSortingOrder(156);
}

void DrakeBullet::ResetData() {
    // One ID for each launch, so a bolt reused from the pool does not strike under its former ID.
    m_DmgIDInstance = RunField::NewHitID();
}

void DrakeBullet::StartMove(Vec2 direction, Vec2 target, float speed) {
    ResetData();
    m_MoveDirection = Normalized(direction);
    IS_ACTIVE = true;
    m_Speed = speed;
    m_TargetPos = target;
    // 60 degrees a second over steps of 0.1 seconds gives 6 degrees a step.
    m_TurnPerStep = m_Angle * m_DeltaTimeHoming;
    GetNode().SetRotation(AngleOf(m_MoveDirection));
    SkillLooks::RestartRibbons(m_TrailChildRenderers);
    if (m_DrakeBulletParticle) {
        m_DrakeBulletParticle->Clear();
        m_DrakeBulletParticle->Play();
    }
    m_StartTime = Time::Now();
    const float longer = m_Hero ? std::max(m_Hero->m_HeroDataCurrent->m_Stat_ExtendedDuration, 0.0f) : 0;
    // An extension of 0.5 turns 4 seconds into 6; a negative one counts as none.
    m_LifeTime *= longer + 1;
}

void DrakeBullet::FixedUpdate() {
    if (RunField::IsPaused() || !IS_ACTIVE) return;
    // Squared distances are compared, so 0.09 means within 0.3 units.
    if (SqrDistance(Position(), m_TargetPos) <= sqrDelta) {
        SpawnImpactFX();
        End();
        return;
    }
    m_TimeHoming -= Time::Delta();
    if (m_TimeHoming >= 0) return;
    const Vec2 toward = m_TargetPos - Position();
    const float turn = SignedAngle(m_MoveDirection, toward);
    // A remainder within one step is closed exactly, which keeps the bolt from swinging to and fro
    // across its line. For a fixed bearing 50 degrees off, eight steps of 6 leave 2, and the ninth
    // closes them.
    if (turn == 0 || std::abs(turn) <= m_TurnPerStep) {
        m_MoveDirection = Normalized(toward);
    } else {
        m_MoveDirection = Rotated(m_MoveDirection, turn > 0 ? m_TurnPerStep : -m_TurnPerStep);
    }
    GetNode().SetRotation(AngleOf(m_MoveDirection));
    if (m_Rigidbody) m_Rigidbody->SetVelocity(m_MoveDirection * m_Speed);
    m_TimeHoming = m_DeltaTimeHoming;
}

void DrakeBullet::LateUpdate() {
    if (RunField::IsPaused() || !IS_ACTIVE) return;
    if (Time::Now() >= m_StartTime + m_LifeTime) {
        SpawnImpactFX();
        End();
    }
}

// End drops IS_ACTIVE, so a second enemy touched afterwards is not hurt. An enemy that cannot be
// hit now is passed through, and the bolt flies on.
void DrakeBullet::OnTriggerEnter(Collider& other) {
    if (!IS_ACTIVE || !m_Hero) return;
    EnemyController* enemy = TouchedEnemy(other);
    if (!enemy || !enemy->CanHitted()) return;
    SpawnImpactFX();
    DamModel hit = RollHeroHit(*this, m_DmgRatio, true, m_DmgEffect);
    hit.m_InstanceID = m_DmgIDInstance;
    enemy->DoHitted(hit);
    End();
}

void DrakeBullet::SpawnImpactFX() {
    if (!GameSetting::getInstance().SHOW_IMPACT_EFFECT || !m_ImpactEffect) return;
    // The delay leaves the sparks time to play out after the bolt itself has gone.
    if (const Ref<Node> burst = m_ImpactEffect.Spawn(Position())) Pool::Despawn(*burst, kImpactLinger);
}

void DrakeBullet::End() {
    SkillLooks::EndRibbons(m_TrailChildRenderers);
    if (m_DrakeBulletParticle) m_DrakeBulletParticle->Stop();
    IS_ACTIVE = false;
    if (m_Rigidbody) m_Rigidbody->Stop();
    Pool::Despawn(GetNode());
}
