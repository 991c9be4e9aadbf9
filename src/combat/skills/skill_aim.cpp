#include "combat/skills/skill_aim.h"

#include "combat/hero/hero_controller.h"
#include "enemies/units/enemy_controller.h"

std::optional<Vec2> NearestEnemyPoint(const HeroController& hero, float radius) {
    const EnemyController* enemy = hero.GetClosestInRadius(radius);
    if (!enemy) return std::nullopt;
    return enemy->m_HitBox ? enemy->m_HitBox->Position() : enemy->Position();
}
