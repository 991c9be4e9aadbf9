/*
 * Moves a companion towards its follow point and turns it with its hero on each physics step, as
 * long as IS_ALIVE holds and the hero is not dead.
 */
#include "combat/skills/pet_controller.h"

#include <algorithm>

#include "combat/hero/hero_controller.h"

void PetController::OnCreate() {
    IS_ALIVE = true;
    if (!m_CacheTransform) m_CacheTransform = GetNode();
}

void PetController::Activate() {
    if (m_Hero) m_Hero->m_OnDie.Add(this, &PetController::OnHeroDie);
}

void PetController::FixedUpdate() {
    if (!m_Hero || !IS_ALIVE || m_Hero->m_CurrentState == HeroState::Die) return;
    FollowHero();
    UpdateDirectToward();
}

void PetController::FollowHero() {
    if (!m_TargetMovement) return;
    const Vec2 current = Position();
    const Vec2 target = m_TargetMovement->Position();
    // With m_LerpDistance at 0, any gap at all takes the first branch.
    if (Distance(current, target) > m_LerpDistance) {
        // At a share of 0.1 a gap of 10 shrinks to 9, then to 8.1. The clamp keeps the step from
        // overshooting the point or backing away from it.
        SetPosition(current + (target - current) * std::clamp(m_LerpMovementSpeed, 0.0f, 1.0f));
    } else {
        SetPosition(MoveTowards(current, target, m_MinMovementSpeed * Time::Delta()));
    }
}

void PetController::UpdateDirectToward() {
    const int facing = static_cast<int>(m_Hero->m_TowardDirect);
    if (facing == m_ForwardDirect) return;
    if (m_SpineHolder) m_SpineHolder->SetLocalScale({static_cast<float>(facing), 1});
    m_ForwardDirect = facing;
}
