#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/prefab.h"

class EnemyController;

// What a spawner hands a unit: its stats, already scaled for the run, and the spawner's identity.
struct EnemyPlacement {
    float hp = 0;
    float dmgShoot = 0;
    float dmgMelee = 0;
    float moveSpeed = 0;
    int groupId = 0;
    float appearDelay = 0;
};

// The one way a unit enters play, whoever spawns it (groups, boss-raid copies, fence posts, loot boxes, split
// children): from its template's pool, the stats, its place and a fresh life, then `options` (the spawner's shields,
// split count and the like), its target, a still body while it appears, DoAppear and DoActive. None when the template
// has no enemy or its pool is at its limit.
Ref<EnemyController> PlaceEnemy(const Prefab<>& prefab, Vec2 position, const EnemyPlacement& placement,
                                const Action<EnemyController&>& options = {});

// A diving unit's fixed way, given once it has appeared; it faces the way it goes.
void SetDiveDirection(EnemyController& enemy, Vec2 direction);
