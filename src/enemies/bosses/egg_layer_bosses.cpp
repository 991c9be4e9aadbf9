/*
 * Drives the bosses that wander and lay eggs. LoadPrefabs settles and pools the egg templates,
 * OnCreate hands them to the laying behavior, and each class's BuildChoices decides how laying
 * alternates with wandering or rolling. Walls turn these bosses through Veer or Bounce, depending
 * on which skill is current.
 */
#include "enemies/bosses/egg_layer_bosses.h"

#include "enemies/bosses/egg_laying_behavior.h"
#include "enemies/bosses/moving_behaviors.h"
#include "enemies/bosses/punch_toward_behaviors.h"
#include "enemies/units/enemy_classes.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

constexpr int kEggPool = 5;

template <class T>
void LoadAndPool(Prefab<T>& prefab, std::string_view path) {
    // A prefab that is already set wins over the path, and both kinds are pooled. If the load
    // fails the prefab stays empty, no pool is made, and laying that colour does nothing.
    if (!prefab) prefab = Prefab<>::Load(path).As<T>();
    if (prefab) GamePrefabManager::CreateRecyleBin(prefab, kEggPool);
}

}  // namespace

void EggLayerBoss::OnCreate() {
    CycleBoss::OnCreate();
    m_MoveRandomlyBehavior = &Make<MovingRandomlyBehavior>();
    // The behavior takes its own copies of the prefabs and of the egg count below, so LoadPrefabs
    // must have run by now and later changes to these fields do not reach it.
    m_EggLayingBehavior = &Make<EggLayingBehavior>(m_RedEgg, m_BlueEgg, m_EggExplosion);
    m_EggLayingBehavior->m_MaxEggLaidPerTurn = m_MaxEggLaidPerTurn;
}

void EggLayerBoss::LoadPrefabs() {
    CycleBoss::LoadPrefabs();
    LoadAndPool(m_RedEgg, m_Eggs.red);
    LoadAndPool(m_BlueEgg, m_Eggs.blue);
    LoadAndPool(m_EggExplosion, m_Eggs.impact);
}

void EggLayerBoss::StartFirst() {
    SwitchBehavior(*m_EggLayingBehavior, true, 1);
}

void EggLayerBoss::OnCollisionEnter(const Collision& collision) {
    CycleBoss::OnCollisionEnter(collision);
    // The wander is not registered with UseWander, so the base class does not turn it a second
    // time.
    if (m_CurrentSkill.Get() == m_MoveRandomlyBehavior && IsObstacle(collision.other)) m_MoveRandomlyBehavior->Veer();
}

void Act3_Bug3::BuildChoices(BossChoices& choices) {
    // The opening laying has no row, so it leads to 0.8 s of wandering, then 0.5 s of laying, and
    // round again.
    choices.After(*m_MoveRandomlyBehavior, {BossChoices::Limited(*m_EggLayingBehavior, 0.5f)})
        .Otherwise({BossChoices::Limited(*m_MoveRandomlyBehavior, 0.8f)});
}

void Act3_Bug3::DoIdle(bool /*isForce*/) {
    if (IsDying()) return;
    // The state is set by hand and no animation is started. The body is put back into the
    // simulation first, in case it had been taken out.
    if (m_RigidBody && !m_RigidBody->IsSimulated()) m_RigidBody->SetSimulated(true);
    IS_MOVING = false;
    m_CurrentState = ZombieState::Idle;
    if (m_RigidBody && !m_RigidBody->IsStatic()) m_RigidBody->SetVelocity({0, 0});
}

void Act10_Tete1::OnCreate() {
    EggLayerBoss::OnCreate();
    m_RollingBehavior = &Make<PangolinRoll>(m_PunchAnimationName, m_PunchSpeedModifier);
    m_RollingBehavior->rangePunching = m_RollingRange;
    // Walls turn the roll rather than end it.
    if (m_AimPunchDirectAnimation) m_RollingBehavior->SetAimDirectAnimation(m_AimPunchDirectAnimation);
    if (m_DustBossPunchAnimation) m_RollingBehavior->SetDustPunchAnimation(m_DustBossPunchAnimation);
}

void Act10_Tete1::BuildChoices(BossChoices& choices) {
    choices
        .After(*m_MoveRandomlyBehavior,
               {BossChoices::Unlimited(*m_RollingBehavior), BossChoices::Limited(*m_EggLayingBehavior, 0.5f, 0.5f, 2)})
        .After(*m_RollingBehavior, {BossChoices::Limited(*m_IdleBehavior, 0.2f, 0.8f)})
        .Otherwise({BossChoices::Limited(*m_MoveRandomlyBehavior, 0.8f)});
}

void Act10_Tete1::OnCollisionEnter(const Collision& collision) {
    EggLayerBoss::OnCollisionEnter(collision);
    if (m_CurrentSkill.Get() == m_RollingBehavior && IsObstacle(collision.other))
        m_RollingBehavior->Bounce(collision.normal);
}

GV_BOSS_CLASS(Act3_Bug3);
GV_BOSS_CLASS(Act10_Tete1);
