#pragma once

#include <optional>

#include "engine/core/math.h"

class BossFence;
class InGameBase;
class MapControllerGenerate;

// Where a boss may put what it calls into its arena: within the walls of a walled square, or within the fence that a
// fight raises on any other map.
struct BossArena {
    // The run's walls, `inset` units in from each; an axis that the map does not bound, or a missing wall, gives 0.
    static BossArena Of(const InGameBase& scene, const MapControllerGenerate& map, float inset = 0);

    bool IsSquare() const;
    // A uniform point of the square's bounds or of the fence (a ring less its last unit, but at least one unit
    // wide); none on a map that has no fence where it needs one.
    std::optional<Vec2> RandomPoint() const;
    Vec2 RandomInBounds() const;
    // x within the side walls, on a map that grows up and down.
    Vec2 ClampToWalls(Vec2 point) const;

    const MapControllerGenerate* map = nullptr;
    const BossFence* fence = nullptr;
    Vec2 min{0, 0}, max{0, 0};
};
