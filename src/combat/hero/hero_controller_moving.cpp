/*
 * Turns move input into the hero's velocity, run state and facing, and keeps the rig's aim bone on
 * a target. A move starts in DoStartControlMove, which enters the run state, pushes a first
 * velocity and calls UpdateMoving; that method then works the velocity out afresh from the axis
 * each time it runs. m_MoveDirect is the way the hero walks and m_TowardDirect the way it faces,
 * and the two may differ while a target is held. The queries near the end pick enemies from the
 * current run's list.
 */
#include "combat/gear/radiation_skills.h"
#include "combat/hero/hero_controller.h"
#include "combat/input/hero_control_event_handler.h"
#include "combat/skills/hero_skill_controller.h"
#include "combat/skills/skill_aim.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/animation/rig.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "foundation/util/geometry.h"
#include "rules/field/run_scene.h"

namespace {

// Seconds of running between two heals, gathered in m_CountTimeMoving.
constexpr float kRegenWhileMovingEvery = 3;

}  // namespace

void HeroController::OnActionMove() {
    if (!IS_ACTIVE || !m_CanControl || !m_CanMove) return;
    DoStartControlMove();
    ShowMovingDirector(true);
    m_CountTimeIdle = m_CountTimeDefenseDmg = 0;
}

void HeroController::OnActionMoveEnd() {
    if (!IS_ACTIVE || !m_CanControl || !m_CanMove) return;
    // Raised before m_MoveDirect is cleared, so listeners can still read the last direction.
    m_OnMoveEnd();
    m_MoveDirect = MoveDirect::None;
    if (m_RigidBody) m_RigidBody->SetVelocity({0, 0});
    ShowMovingDirector(false);
    // A part-filled interval is lost: stopping after 2.9 seconds earns no heal.
    m_CountTimeMoving = 0;
    DoIdle(false);
}

void HeroController::DoStartControlMove() {
    if (!m_HeroControlEventHandler) return;
    DoStartMove(false);
    Vec2 velocity = m_HeroControlEventHandler->m_AxisVector * m_MoveSpeed;
    // Reverse is tested first, so with both flags on the hero walks mirrored instead of being
    // held.
    if (REVERSE_MOVEMENT) {
        velocity = -velocity;
    } else if (LOCK_MOVEMENT) {
        velocity = {0, 0};
    }
    ApplyMoveVelocity(velocity);
    UpdateMoving();
}

void HeroController::DoStartControlMove(MoveDirect direct) {
    DoStartMove(direct);
    if (m_RigidBody) {
        ApplyMoveVelocity({m_MoveSpeed * static_cast<float>(m_MoveDirect), m_RigidBody->Velocity().y});
    }
    UpdateMoving();
}

void HeroController::DoStartMove(bool forceChangeState) {
    if (!m_CanControl || !m_CanMove) return;
    if (m_HeroControlEventHandler) {
        // The comparison flips the side under reverse: an axis of 0.5 gives Right normally and
        // Left when reversed. An axis of exactly 0 counts as Left, or Right when reversed.
        const bool right = (m_HeroControlEventHandler->m_AxisX > 0) != REVERSE_MOVEMENT;
        m_MoveDirect = right ? MoveDirect::Right : MoveDirect::Left;
    }
    m_IsRunning = true;
    HandleStateChanged(HeroState::Run, forceChangeState);
    m_OnStartMove();
}

void HeroController::DoStartMove(MoveDirect direct) {
    if (!m_CanControl || !m_CanMove) return;
    // None asks for the side to be read from the axis; a side given by the caller is used as it
    // is, without mirroring.
    if (direct == MoveDirect::None && m_HeroControlEventHandler) {
        const bool right = (m_HeroControlEventHandler->m_AxisX > 0) != REVERSE_MOVEMENT;
        direct = right ? MoveDirect::Right : MoveDirect::Left;
    }
    m_MoveDirect = direct;
    m_IsRunning = true;
    HandleStateChanged(HeroState::Run);
    m_OnStartMove();
}

void HeroController::ApplyMoveVelocity(Vec2 velocity) {
    // Knockback and freezing own the body's velocity while they last, so walking must not
    // overwrite it.
    if (m_RigidBody && !IS_KNOCKING_BACK && !m_OnFreezing) m_RigidBody->SetVelocity(velocity);
}

void HeroController::UpdateMoving() {
    if (!m_RigidBody || !m_RigidBody->IsSimulated() || m_CurrentState == HeroState::Die) return;
    // Before the control flags: the knockback limits hold while control is off.
    if (!CheckCanMove() || !m_CanControl || !m_CanMove || m_OnFreezing) return;

    // The two directions act as signs, so a negative product means that the hero walks away from
    // where it faces.
    const bool moveBack = static_cast<int>(m_MoveDirect) * static_cast<int>(m_TowardDirect) < 0;
    if (moveBack != m_IsMoveBack) {
        // Stored before the restart, so that whatever the restart triggers sees the new value. The
        // forced change is needed because the hero may already be in the run state.
        m_IsMoveBack = moveBack;
        DoStartMove(true);
    }
    Vec2 velocity{0, 0};
    if (m_HeroControlEventHandler) velocity = m_HeroControlEventHandler->m_AxisVector * m_MoveSpeed;
    if (REVERSE_MOVEMENT) {
        velocity = -velocity;
    } else if (LOCK_MOVEMENT) {
        velocity = {0, 0};
    }
    // Comes after the turn check, since the restart above can itself set m_IsRunning.
    if (!m_IsRunning) return;

    if (m_HeroData && m_HeroData->m_RegenWhileMoving > 0) {
        m_CountTimeMoving += Time::FixedDelta();
        if (m_CountTimeMoving >= kRegenWhileMovingEvery) {
            // The heal is a share of the base hit points: 200 with a ratio of 0.05 gives 10.
            HealHero(m_HeroData->m_HP * m_HeroData->m_RegenWhileMoving, true);
            m_CountTimeMoving = 0;
        }
    }
    ApplyMoveVelocity(velocity);
    // A zero vector has no direction to normalize, so it is kept as zero.
    m_MoveDirection = velocity == Vec2{0, 0} ? Vec2{0, 0} : Normalized(velocity);
    if (m_MovingDirector) m_MovingDirector->SetRotation(MyUtils::LookToTarget2D(m_MoveDirection));
    // The direction has length 1 while moving, so the aim point lies one unit ahead of the hero.
    if (m_ManualAim) SetAim(Position() + m_MoveDirection);
    if (m_HeroData && m_HeroData->m_RadiationOnMove) {
        RadiationSeparateSkill* radiation =
            RadiationSeparate(EquipmentPerkSkill::RadiationMove, m_RadiationOnMoveSkill);
        if (radiation && radiation->m_Active) radiation->UseSkill(Position());
    }
}

void HeroController::UpdateMovingAuto() {
    if (!m_AutoMove) return;
    if (m_RigidBody) m_RigidBody->SetVelocity({m_MoveSpeed * static_cast<float>(m_MoveDirect), 0});
    HandleStateChanged(HeroState::Run);
}

// Polices a knockback as well as answering: it ends the push once the range is covered, or else
// caps its speed. It returns false even on the call that ends the push, so walking resumes on a
// later call at the earliest.
bool HeroController::CheckCanMove() {
    if (!IS_KNOCKING_BACK) return m_CanMove;
    // Both sides are squares, which saves a root: with a limit of 4, a shift of (1.5, 1.5) gives
    // 4.5 and ends the push.
    if (SqrLength(Position() - m_KnockbackStart) >= m_SqrMaxKnockbackRange) {
        DoEndKnockback();
    } else if (m_RigidBody && SqrLength(m_RigidBody->Velocity()) >= m_SqrMaxKnockbackSpeed) {
        m_RigidBody->SetVelocity(Normalized(m_RigidBody->Velocity()) * m_MaxKnockbackSpeed);
    }
    return false;
}

bool HeroController::CheckIsStandStill() const {
    // The limit is a squared speed, so anything up to 0.1 units per second counts as still, as
    // does a hero without a body.
    return !m_RigidBody || SqrLength(m_RigidBody->Velocity()) <= 0.01f;
}

void HeroController::UpdateDirectToward() {
    if (!m_CanControl) return;
    const MoveDirect before = m_TowardDirect;
    // A real target decides the facing before the walking direction does. With neither, the hero
    // keeps the side it had.
    if (m_HasTarget && m_CurAimTarget && m_CurAimTarget != m_DefaultAimTarget) {
        m_TowardDirect = m_CurAimTarget->Position().x > Position().x ? MoveDirect::Right : MoveDirect::Left;
    } else if (m_MoveDirect != MoveDirect::None) {
        m_TowardDirect = m_MoveDirect;
    }
    if (m_TowardDirect == before) return;
    FlipAnimByTowardDirect();
    m_OnTowardDirectChange();
}

// Faces the walking direction at once, ignoring any target and raising no change event.
void HeroController::DoUpdateDirectToward() {
    m_TowardDirect = m_MoveDirect;
    FlipAnimByTowardDirect();
}

void HeroController::FlipAnimByTowardDirect() {
    // When flipping is off the figure stays as drawn, though m_TowardDirect has already changed.
    if (m_CanFlipTowardDirect && m_SpineHolder) {
        m_SpineHolder->SetLocalScale({static_cast<float>(m_TowardDirect), 1});
    }
}

void HeroController::UpdateAiming() {
    if (!m_AutoAim || !m_HasTarget || !m_CurAimTarget) return;
    // A target that has been switched off is dropped here, and the aim returns to the default
    // point.
    if (m_CurAimTarget == m_DefaultAimTarget || !m_CurAimTarget->IsActive()) {
        EndAiming();
    } else {
        SetAim(m_CurAimTarget->Position());
    }
}

void HeroController::SetTargetAim(Ref<Node> target) {
    // Null and the default point are ignored and leave the current target in place; EndAiming is
    // the way to let go of one.
    if (!target || target == m_DefaultAimTarget) return;
    m_CurAimTarget = std::move(target);
    m_HasTarget = true;
    SetAim(m_CurAimTarget->Position());
}

void HeroController::EndAiming() {
    m_HasTarget = false;
    m_CurAimTarget = m_DefaultAimTarget;
    if (m_CurAimTarget) SetAim(m_CurAimTarget->Position());
}

void HeroController::SetAim(Vec2 point) {
    if (!m_SkeletonAnim) return;
    const Bone aim = m_SkeletonAnim->FindBone("aim_target");
    if (!aim) return;
    // The bone is held at the point itself; the figure's flip is already in the rig's world transform.
    aim.SetWorldPosition(point);
}

bool HeroController::IsEmptyAim() const {
    return !m_CurAimTarget || m_CurAimTarget == m_DefaultAimTarget;
}

EnemyController* HeroController::GetClosestInRadius(float radius) const {
    const RunScene* run = GetCurrentGameBase();
    if (!run) return nullptr;
    const Vec2 from = Position();
    // The bound shrinks with each find: radius 5 starts at 25, and an enemy at 16 makes the next
    // one beat 16. An enemy exactly on the edge is left out, and a tie keeps the earlier one.
    float bound = radius * radius;
    EnemyController* closest = nullptr;
    for (const Ref<EnemyController>& enemy : run->m_ListEnemies) {
        if (!IsTargetableEnemy(enemy.Get())) continue;
        const float distance = SqrLength(enemy->Position() - from);
        if (distance < bound) {
            bound = distance;
            closest = enemy.Get();
        }
    }
    return closest;
}

EnemyController* HeroController::GetRandomEnemy(float radius) const {
    const RunScene* run = GetCurrentGameBase();
    if (!run) return nullptr;
    const Vec2 from = Position();
    std::vector<EnemyController*> inside;
    inside.reserve(run->m_ListEnemies.size());
    for (const Ref<EnemyController>& enemy : run->m_ListEnemies) {
        if (IsTargetableEnemy(enemy.Get()) && SqrLength(enemy->Position() - from) < radius * radius) {
            inside.push_back(enemy.Get());
        }
    }
    // Must come before the draw, which needs at least one candidate.
    if (inside.empty()) return nullptr;
    return inside[Random::Range(0, static_cast<int>(inside.size()))];
}

void HeroController::SwitchZombieSortType() {
    m_ZombieSortType = m_ZombieSortType == ZombieSortType::HP ? ZombieSortType::Distance : ZombieSortType::HP;
}

void HeroController::SetRigidbodyStatic() {
    if (m_RigidBody) m_RigidBody->SetType(BodyType::Static);
}

void HeroController::SetRigidbodyDynamic() {
    // Refused under the movement lock, so a body made static stays static until this is called
    // again after the lock lifts.
    if (m_RigidBody && !LOCK_MOVEMENT) m_RigidBody->SetType(BodyType::Dynamic);
}
