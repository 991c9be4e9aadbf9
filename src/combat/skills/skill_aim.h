#pragma once

#include <optional>

#include "engine/core/math.h"

class EnemyController;
class HeroController;

// Whom the hero's skills may pick: an enemy alive, able to be hurt and focused, in the scene, and no fence.
bool IsTargetableEnemy(const EnemyController* enemy);

// Where a skill aims at the nearest enemy that can be targeted strictly within the radius of the hero: the middle of
// its hit box, or its feet when it has none. None when nobody is that near.
std::optional<Vec2> NearestEnemyPoint(const HeroController& hero, float radius);
// The point kept between the run scene's walls on the sides where its map has them. None outside a run scene.
std::optional<Vec2> WithinWalls(Vec2 point);
// A random point in the camera's view, kept between the run scene's walls on the sides where its map has them. None
// outside a run scene.
std::optional<Vec2> PointInViewWithinWalls();
