#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

class EnemyController;

// The enemies that a weapon's shots and summons may pick from the run's enemies, as the hero's skills do.
namespace EnemySearch {

// Nearest first (the run's first of equals), strictly within the radius of the point, at most `most` of them, none of
// those skipped; without `boxesInBossFight`, no loot box while a boss is fought.
std::vector<EnemyController*> Nearest(Vec2 from, float radius, int most, std::span<EnemyController* const> skip = {},
                                      bool boxesInBossFight = true);
// The nearest one; none when nobody is that near.
EnemyController* Closest(Vec2 from, float radius);
// What a summon on the ground sees round it: of the colliders on the walking enemies' layer that touch the circle, at
// most the ten nearest, the object that is a targetable enemy strictly within the radius, nearest first. Flying
// enemies are not seen.
EnemyController* ClosestTouching(Vec2 from, float radius);

}  // namespace EnemySearch
