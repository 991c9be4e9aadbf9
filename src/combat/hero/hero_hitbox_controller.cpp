/*
 * Tags each hit box's node on creation, and passes enemy hits on a decoy to its listeners while
 * m_CanBeHit is set.
 */
#include "combat/hero/hero_hitbox_controller.h"
#include "enemies/units/enemy_controller.h"

void HeroHitboxController::OnCreate() {
    GetNode().SetTag("HeroHitBox");
    m_CacheTransform = GetNode();
}

void HeroIllusionHitboxController::OnCreate() {
    GetNode().SetTag("HeroIllusion");
}

void HeroIllusionHitboxController::DoHittedByEnemies(const DamModel& damModel, EnemyController* enemy) {
    if (m_CanBeHit) m_OnHitByEnemies(damModel, enemy);
}
