#pragma once

#include <optional>

#include "engine/core/math.h"

class HeroController;

// Where a skill aims at the nearest enemy that can be targeted strictly within the radius of the hero: the middle of
// its hit box, or its feet when it has none. None when nobody is that near.
std::optional<Vec2> NearestEnemyPoint(const HeroController& hero, float radius);
// A random point in the camera's view, kept between the run scene's walls on the sides where its map has them. None
// outside a run scene.
std::optional<Vec2> PointInViewWithinWalls();
