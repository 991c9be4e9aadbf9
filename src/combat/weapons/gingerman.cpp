/*
 * Drives a small fighter through its states, with finished animations passing control along.
 * Appear starts the roll, EndRoll plays "roll_end", and the completion of that calls Deploy, which
 * starts the life timer and lets Update act. Update then chooses targets, direction and attacks,
 * while FixedUpdate turns the state into velocity. Die plays "die", whose completion calls End to
 * return the node to the pool. The animation names in DoneAnim must therefore match the rig, or
 * the chain halts at that step.
 */
#include "combat/weapons/gingerman.h"

#include <cmath>

#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_dam_boxes.h"
#include "combat/weapons/decoy_health.h"
#include "combat/weapons/enemy_search.h"
#include "enemies/units/enemy_controller.h"
#include "engine/animation/rig.h"
#include "engine/async/waits.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "engine/time/time.h"

void Gingerman::OnCreate() {
    ActiveProjectile::OnCreate();
    // Replaces whatever m_AtkRange held, so the reach is tuned through m_SqrRange: 0.25 gives 0.5.
    m_AtkRange = std::sqrt(m_SqrRange);
    if (m_GingerAnimation)
        m_GingerAnimation->m_OnComplete.Add(this, [this](const TrackEntry& entry) { DoneAnim(entry); });
    if (m_Health) m_Health->m_OnDown = Bind(this, [this] { Die(); });
}

void Gingerman::OnDestroy() {
    if (m_GingerAnimation) m_GingerAnimation->m_OnComplete.Remove(this);
}

void Gingerman::SetAttackProperty(HeroController& hero, float dmgRatio, float knockback) {
    m_Hero = hero;
    if (!m_DmgBox) return;
    m_DmgBox->SetSkill(hero, dmgRatio, knockback);
    // The source is copied at this moment, so m_Source must be set before SetAttackProperty is
    // called.
    m_DmgBox->m_Source = m_Source;
}

void Gingerman::SetDmgMultiplier(float multiplier) {
    if (m_DmgBox) m_DmgBox->m_DmgMultiplier = multiplier;
}

void Gingerman::SetHP(float hp) {
    if (m_Health) m_Health->SetHP(hp);
}

void Gingerman::Face(float x) {
    // Mirrors the skeleton's holder and not the whole node. Zero counts as facing right.
    if (m_SkeletonHolder) m_SkeletonHolder->SetLocalScale({x < 0 ? -1.0f : 1.0f, 1});
}

// Clears what an earlier use left behind, since the node comes from a pool. With IS_ACTIVE off
// during the roll, Update and FixedUpdate do nothing, so the velocity set here carries it along.
void Gingerman::Appear(float rollTime, Vec2 direction, float rollSpeed) {
    StopAllRoutines();
    currentCooldown = 0;
    isAttacking = false;
    IS_ACTIVE = false;
    m_TargetMove = {};
    m_CurrentState = PetState::Appearing;
    IS_APPEARING = true;
    // Die switches the simulation off, so it has to come back on before the body can roll.
    if (m_Rigidbody) m_Rigidbody->SetSimulated(true);
    if (m_GingerAnimation) m_GingerAnimation->Play("roll", true);
    Face(direction.x);
    m_RollSpeed = rollSpeed;
    if (m_Rigidbody) m_Rigidbody->SetVelocity(direction * rollSpeed);
    RestartRoutine(m_Rolling, Roll(rollTime));
}

Routine Gingerman::Roll(float seconds) {
    co_await Seconds(seconds);
    EndRoll();
}

void Gingerman::EndRoll() {
    // Both the timer and a collision can end the roll. The first to arrive clears the flag and the
    // other then does nothing, so "roll_end" starts once.
    if (!IS_APPEARING) return;
    StopRoutine(m_Rolling);
    IS_APPEARING = false;
    if (m_Rigidbody) m_Rigidbody->SetVelocity({0, 0});
    if (m_GingerAnimation) m_GingerAnimation->Set(0, "roll_end");
}

// Rolling into an enemy or a wall ends the roll early.
void Gingerman::OnCollisionEnter(const Collision& collision) {
    if (m_CurrentState != PetState::Appearing || !IS_APPEARING) return;
    if (collision.other.HasTag("Enemy") || collision.other.HasTag("Ground")) EndRoll();
}

void Gingerman::Deploy() {
    IS_ACTIVE = true;
    IS_APPEARING = false;
    ToIdle(true);
    CancelInvoke("Die");
    // The life is counted from here and not from Appear, so time spent rolling does not shorten
    // it. The cancel before it keeps a single death pending.
    Invoke("Die", m_Duration, [this] { Die(); });
}

void Gingerman::ToIdle(bool force) {
    if (m_CurrentState == PetState::Idle && !force) return;
    m_CurrentState = PetState::Idle;
    if (m_Rigidbody) m_Rigidbody->SetVelocity({0, 0});
    if (m_GingerAnimation) m_GingerAnimation->Play("idle", true);
}

EnemyController* Gingerman::Nearest(float radius) const {
    return EnemySearch::ClosestTouching(Position(), radius);
}

EnemyController* Gingerman::DoFindTargetAttack() {
    return Nearest(kSearch);
}

void Gingerman::Update() {
    // The timers and the bite's cooldown run only while idle or pursuing. An attack therefore adds
    // its own length: a bite of 0.5 s with a cooldown of 2 s makes bites at least 2.5 s apart.
    if (!IS_ACTIVE || (m_CurrentState != PetState::Idle && m_CurrentState != PetState::Pursue)) return;
    const float dt = Time::Delta();
    m_CurrentTimeUpdateFindNewTarget += dt;
    if (m_CurrentTimeUpdateFindNewTarget >= m_TimeUpdateFindNewTarget) {
        m_CurrentTimeUpdateFindNewTarget = 0;
        // Every 3 s the nearest enemy takes over as the target, even if the old one is still
        // there. When none is found the old target is kept.
        if (EnemyController* found = Nearest(kSearch)) m_TargetMove = found;
    }
    m_CurrentTimeUpdateMoveDirect += dt;
    if (m_CurrentTimeUpdateMoveDirect >= m_TimeUpdateMoveDirect) {
        m_CurrentTimeUpdateMoveDirect = 0;
        // Between those searches a new target is sought only if the present one is gone or
        // inactive.
        if (!m_TargetMove || !m_TargetMove->GetNode().IsActive()) m_TargetMove = DoFindTargetAttack();
        if (m_TargetMove) {
            // FixedUpdate runs along this direction until the next refresh, so the chase corrects
            // its course every 0.2 s and not each frame.
            m_EnemyDirection = Normalized(m_TargetMove->Position() - Position());
            Face(m_EnemyDirection.x <= 0 ? -1 : 1);
        }
    }
    if (!m_TargetMove || !m_TargetMove->GetNode().IsActive()) {
        ToIdle(false);
    } else if (m_CurrentState != PetState::Pursue) {
        m_CurrentState = PetState::Pursue;
        if (m_GingerAnimation) m_GingerAnimation->Set(1, "run", true);
    }
    currentCooldown -= dt;
    if (currentCooldown > 0 || isAttacking) return;
    EnemyController* reach = Nearest(m_AtkRange);
    // Restarted before the result is tested, so the search for someone to bite runs at most once
    // per cooldown, whether or not it finds anyone.
    currentCooldown = atkCooldown;
    if (!reach) {
        ToIdle(false);
        return;
    }
    m_TargetMove = reach;
    if (m_Rigidbody) m_Rigidbody->SetVelocity({0, 0});
    Attack();
}

void Gingerman::FixedUpdate() {
    if (!IS_ACTIVE || !m_Rigidbody) return;
    // The velocity is set again at each physics step, so a push from a collision does not last
    // while it pursues or attacks.
    if (m_CurrentState == PetState::Pursue) m_Rigidbody->SetVelocity(m_EnemyDirection * m_MoveSpeed);
    if (m_CurrentState == PetState::Attack) m_Rigidbody->SetVelocity({0, 0});
}

void Gingerman::Attack() {
    if (!IS_ACTIVE || m_CurrentState == PetState::Die || isAttacking) return;
    // Stays set until DoneAnim sees "attack" complete or Appear resets it, and holds back another
    // bite until then.
    isAttacking = true;
    m_CurrentState = PetState::Attack;
    if (!m_GingerAnimation) return;
    m_GingerAnimation->ClearTrack(1);
    m_GingerAnimation->Set(1, "attack");
}

void Gingerman::DoneAnim(const TrackEntry& entry) {
    if (entry.Name() == "die") {
        // End waits for the crumbling to finish, so the node stays out of the pool while "die"
        // plays.
        End();
    } else if (entry.Name() == "roll_end" && m_CurrentState == PetState::Appearing) {
        // The state check keeps a late "roll_end" from bringing back a gingerman that died while
        // rolling.
        Deploy();
    } else if (entry.Name() == "attack") {
        isAttacking = false;
        ToIdle(false);
    }
}

bool Gingerman::DoHittedByEnemies(const DamModel& hit, EnemyController*) {
    // A hit during the roll or after death is refused with false. Otherwise the health decides,
    // and a gingerman without one accepts the hit and loses nothing.
    if (!IS_ACTIVE || m_CurrentState == PetState::Die || IS_APPEARING) return false;
    return !m_Health || m_Health->TakeHit(hit);
}

void Gingerman::DoImmortal(float seconds) {
    if (m_Health) m_Health->DoImmortal(seconds);
}

// Reached from the life timer or from the health running out. The timer is cancelled first so that
// it cannot start a second death, and the body leaves the simulation so the crumbling figure no
// longer collides.
void Gingerman::Die() {
    CancelInvoke("Die");
    if (m_Rigidbody) {
        m_Rigidbody->SetVelocity({0, 0});
        m_Rigidbody->SetSimulated(false);
    }
    IS_ACTIVE = false;
    m_CurrentState = PetState::Die;
    if (m_GingerAnimation) {
        m_GingerAnimation->Play("die");
    } else {
        End();
    }
}

void Gingerman::End() {
    StopAllRoutines();
    CancelInvoke("Die");
    if (m_GingerAnimation) m_GingerAnimation->ClearTrack(0);
    if (m_Health) m_Health->EndImmortal();
    IS_ACTIVE = false;
    // The listener is called before the despawn, while this object is still out of the pool and
    // can be read.
    if (m_OnGingermanDone) m_OnGingermanDone(*this);
    Pool::Despawn(GetNode());
}
