/*
 * Picks targets in two ways: from the run's own enemy list, and from the colliders that physics
 * finds in a circle. Both keep only targetable enemies and measure squared distance from the point
 * to the enemy's position, which saves the square roots. The list search sorts what it finds and
 * cuts it to the wanted number, while the collider search just keeps the best so far and needs no
 * run.
 */
#include "combat/weapons/enemy_search.h"

#include <algorithm>

#include "combat/skills/skill_aim.h"
#include "enemies/hazards/e_loot_box.h"
#include "enemies/units/enemy_controller.h"
#include "engine/physics/physics.h"
#include "foundation/util/collections.h"
#include "foundation/world/layers.h"
#include "rules/field/run_field.h"
#include "rules/field/run_scene.h"

std::vector<EnemyController*> EnemySearch::Nearest(Vec2 from, float radius, int most,
                                                   std::span<EnemyController* const> skip, bool boxesInBossFight) {
    std::vector<std::pair<float, EnemyController*>> inside;
    const RunScene* run = RunField::Scene();
    // Turning down `most` below 1 here also protects the cast to size_t further down, where a
    // negative number would become a huge one.
    if (!run || most < 1) return {};
    // Room for the whole crowd at once: a burst in the middle of one finds dozens, one by one.
    inside.reserve(run->m_ListEnemies.size());
    const bool noBoxes = !boxesInBossFight && run->m_IsFightingBoss;
    for (const Ref<EnemyController>& each : run->m_ListEnemies) {
        EnemyController* enemy = each.Get();
        if (!IsTargetableEnemy(enemy) || std::ranges::find(skip, enemy) != skip.end()) continue;
        if (noBoxes && dynamic_cast<const E_LootBox*>(enemy)) continue;
        const float distance = SqrLength(enemy->Position() - from);
        // Strictly less: with a radius of 3, an enemy whose squared distance is exactly 9 is left
        // out.
        if (distance < radius * radius) inside.emplace_back(distance, enemy);
    }
    const auto count = std::min<size_t>(inside.size(), static_cast<size_t>(most));
    // Stable, so that enemies at equal distances stay in the run's order and the same crowd gives
    // the same picks.
    StableSort(inside, [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<EnemyController*> nearest;
    nearest.reserve(count);
    for (size_t i = 0; i < count; ++i) nearest.push_back(inside[i].second);
    return nearest;
}

EnemyController* EnemySearch::Closest(Vec2 from, float radius) {
    const std::vector<EnemyController*> nearest = Nearest(from, radius, 1);
    return nearest.empty() ? nullptr : nearest.front();
}

EnemyController* EnemySearch::ClosestTouching(Vec2 from, float radius) {
    constexpr int kMostColliders = 10;
    EnemyController* closest = nullptr;
    float nearest = radius * radius;
    for (const Ref<Collider>& collider : Physics::OverlapCircle(from, radius, {Layers::Enemy}, kMostColliders)) {
        EnemyController* enemy = collider ? collider->GetNode().Get<EnemyController>().Get() : nullptr;
        if (!IsTargetableEnemy(enemy)) continue;
        const float distance = SqrLength(enemy->Position() - from);
        // Starting from the squared radius makes this one test serve as the range limit too: a big
        // enemy whose collider reaches into the circle while its position lies outside is passed
        // over. On a tie the earlier collider wins.
        if (distance < nearest) {
            closest = enemy;
            nearest = distance;
        }
    }
    return closest;
}
