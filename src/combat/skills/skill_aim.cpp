/*
 * Filters and places the aims of hero skills: one test decides whether an enemy may be picked, and
 * the others turn an enemy or a view point into an optional position. The wall functions read the
 * current run scene, so callers must handle an empty result.
 */
#include "combat/skills/skill_aim.h"

#include <algorithm>

#include "combat/hero/hero_controller.h"
#include "enemies/units/enemy_controller.h"
#include "rules/field/map/map_controller_generate.h"
#include "rules/field/run_field.h"
#include "rules/field/run_scene.h"

bool IsTargetableEnemy(const EnemyController* enemy) {
    // Fences are no target: they cannot be hurt.
    return enemy && !enemy->m_IsFence && enemy->m_CurrentState != ZombieState::Die && enemy->IS_ALIVE &&
           enemy->CAN_GET_DAM && enemy->CAN_FOCUS && enemy->GetNode().IsActive();
}

std::optional<Vec2> NearestEnemyPoint(const HeroController& hero, float radius) {
    const EnemyController* enemy = hero.GetClosestInRadius(radius);
    if (!enemy) return std::nullopt;
    return enemy->m_HitBox ? enemy->m_HitBox->Position() : enemy->Position();
}

std::optional<Vec2> WithinWalls(Vec2 at) {
    const RunScene* run = RunField::Scene();
    if (!run) return std::nullopt;
    const MapControllerGenerate* map = run->GetMapController();
    // The upper bound is raised to the lower one because std::clamp is undefined when they cross:
    // walls at 4 and 2 pin x to 4. Without a map the point passes unchanged.
    if (map && map->m_LimitX)
        at.x = std::clamp(at.x, run->wallLeftPos.x, std::max(run->wallLeftPos.x, run->wallRightPos.x));
    if (map && map->m_LimitY)
        at.y = std::clamp(at.y, run->wallBotPos.y, std::max(run->wallBotPos.y, run->wallTopPos.y));
    return at;
}

std::optional<Vec2> PointInViewWithinWalls() {
    if (!RunField::Scene()) return std::nullopt;
    return WithinWalls(RunField::PointInsideCamera());
}
