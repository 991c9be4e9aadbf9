/*
 * Two endless routines share enemyList. One places a copy per spawnDelay while the list is shorter
 * than limit; the other drops copies that are gone or inactive, which makes room under the limit
 * again. SetPlayer has to come before Initialize, because the hero given to the copies is looked
 * up once there.
 */
#include "enemies/waves/enemy_spawner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/hero/hero_controller.h"
#include "enemies/units/enemy_controller.h"
#include "engine/async/waits.h"
#include "engine/core/random.h"
#include "engine/scene/pool.h"
#include "rules/field/map/map_controller_generate.h"
#include "rules/field/run_field.h"

namespace {

constexpr int kListCapacity = 10000;
constexpr float kListCheck = 0.5f;
constexpr float kRingSpread = 1;

}  // namespace

void EnemySpawner::SetPlayer(Node& followed) {
    player = followed;
}

void EnemySpawner::Initialize() {
    m_Hero = player ? player->Get<HeroController>() : Ref<HeroController>();
    spawnDelay = 0.1f;
    if (enemy) enemy.CreatePool({.prefill = kPrefill});
    stage = 1;
    killCount = 0;
    enemyList.reserve(kListCapacity);
    // The walls are read once here, and RingPosition tests its candidates against these stored
    // bounds.
    if (const MapControllerGenerate* map = mapController.Get()) map->BoundByWalls(minPos, maxPos);
    StartRoutine(ISpawn());
    StartRoutine(ICheckList());
}

Routine EnemySpawner::ISpawn() {
    while (true) {
        // The cap counts list entries, so a copy that has gone inactive still takes a place until
        // the next check of the list, up to half a second later.
        if (GetListCount() < limit && enemy && mapController) {
            if (const Ref<Node> node = enemy.Spawn(RingPosition(), 0, &RunField::Enemies())) {
                if (const Ref<EnemyController> copy = node->Get<EnemyController>()) {
                    copy->m_Hero = m_Hero;
                    copy->ResetData();
                    copy->DoAppear(0);
                    copy->CAN_MOVE = true;
                    copy->DoActive();
                }
                enemyList.push_back(node);
            }
        }
        co_await Seconds(spawnDelay);
    }
}

Routine EnemySpawner::ICheckList() {
    while (true) {
        // The wait comes first, so a new list is not checked until half a second has passed.
        co_await Seconds(kListCheck);
        std::erase_if(enemyList, [](const Ref<Node>& copy) { return !copy || !copy->IsActive(); });
    }
}

// Drawn again until it falls strictly between the walls on each axis that the map limits.
Vec2 EnemySpawner::RingPosition() const {
    const Vec2 centre = player ? player->Position() : Position();
    const MapControllerGenerate* map = mapController.Get();
    const bool limitX = map && map->m_LimitX;
    const bool limitY = map && map->m_LimitY;
    while (true) {
        const float angle = Random::Range(0.0f, 2 * kPi);
        // With the default radius of 14 the distance lies between 13 and 15.
        const float distance = Random::Range(spawnRadius - kRingSpread, spawnRadius + kRingSpread);
        const Vec2 candidate = centre + Vec2{std::cos(angle), std::sin(angle)} * distance;
        const bool insideX = !limitX || (candidate.x > minPos.x && candidate.x < maxPos.x);
        const bool insideY = !limitY || (candidate.y > minPos.y && candidate.y < maxPos.y);
        if (insideX && insideY) return candidate;
    }
}

Vec2 EnemySpawner::GetNearestEnemyPosition() const {
    // Squared distances are compared, which gives the same order without a square root. The first
    // copy is the starting answer, so the list must hold at least one; on an empty list at(0)
    // throws.
    const Vec2 centre = player ? player->Position() : Position();
    float best = static_cast<float>(1u << 31);
    Vec2 nearest = enemyList.at(0)->Position();
    for (const Ref<Node>& copy : enemyList) {
        const float distance = SqrLength(copy->Position() - centre);
        if (distance < best) {
            best = distance;
            nearest = copy->Position();
        }
    }
    return nearest;
}

Vec2 EnemySpawner::GetRandomEnemyPosition() const {
    return Random::Pick(enemyList)->Position();
}

void EnemySpawner::IncreaseStage() {
    // Only the steps from 2 to 3 and from 3 to 4 shorten the wait: 0.1 becomes 0.08, then 0.064.
    // Later steps leave it there.
    if (stage == 2 || stage == 3) spawnDelay *= 0.8f;
    ++stage;
}
