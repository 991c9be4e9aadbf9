/*
 * Flies an arrow from its launch to the end of its lifetime and hurts the enemies it touches.
 * Launch starts the flight and its ribbons, LateUpdate calls End once the lifetime is over, and
 * OnTriggerEnter deals a hit without ending the arrow, which is how it pierces.
 */
#include "combat/active/mystical_arrow.h"

#include "combat/active/skill_looks.h"
#include "enemies/units/enemy_controller.h"
#include "engine/render/trail_renderer.h"
#include "rules/field/run_field.h"

void MysticalArrow::OnCreate() {
    SkillProjectile::OnCreate();
    m_TrailChildRenderers = SkillLooks::Ribbons(GetNode());
}

void MysticalArrow::Launch(Vec2 direction, float speed, float lifeTime) {
    StartMove(direction, speed);
    m_LifeTime = lifeTime;
    SkillLooks::RestartRibbons(m_TrailChildRenderers);
}

void MysticalArrow::End() {
    SkillLooks::EndRibbons(m_TrailChildRenderers);
    SkillProjectile::End();
}

void MysticalArrow::LateUpdate() {
    if (RunField::IsPaused() || !IS_ACTIVE) return;
    if (Time::Now() >= m_StartTime + m_LifeTime) End();
}

void MysticalArrow::OnTriggerEnter(Collider& other) {
    // Until m_Hero is set, touches are ignored, so whoever spawns the arrow must hand it over.
    if (!IS_ACTIVE || !m_Hero) return;
    EnemyController* enemy = TouchedEnemy(other);
    if (!enemy || !enemy->CanHitted()) return;
    DamModel hit = RollHit();
    hit.m_InstanceID = RunField::NewHitID();
    hit.m_IsFreezing = m_IsFreeze && enemy->m_ZombieData->m_EnemyRank != EnemyRank::Boss;
    enemy->DoHitted(hit);
}
