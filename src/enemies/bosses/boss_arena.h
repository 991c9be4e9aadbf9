#pragma once

#include <optional>

#include "engine/core/math.h"

class BossFence;
class RunScene;
class MapControllerGenerate;

// Where a boss may put what it calls into its arena: within the walls of a walled square, or within the fence that a
// fight raises on any other map. Every boss that picks a point of its arena picks it here; they differ only in how far
// in from the walls they keep (`inset`, per axis, negative for outward).
struct BossArena {
    // The run's walls, `inset` units in from each; an axis that the map does not bound, or a missing wall, gives 0.
    static BossArena Of(const RunScene& scene, const MapControllerGenerate& map, float inset = 0);
    static BossArena Of(const RunScene& scene, const MapControllerGenerate& map, Vec2 inset);
    // The arena of the current run's map; none outside a run.
    static std::optional<BossArena> Current(Vec2 inset = {0, 0});

    bool IsSquare() const;
    // A uniform point of the square's bounds or of the fence (a ring less its last unit, but at least one unit
    // wide); none on a map that has no fence where it needs one.
    std::optional<Vec2> RandomPoint() const;
    Vec2 RandomInBounds() const;
    // x within the side walls, on a map that grows up and down.
    Vec2 ClampToWalls(Vec2 point) const;
    // Within the bounds on each axis that the map limits.
    Vec2 Clamp(Vec2 point) const;
    // The middle of the square's bounds, or the fence's centre; none without either.
    std::optional<Vec2> Center() const;

    const MapControllerGenerate* map = nullptr;
    const BossFence* fence = nullptr;
    Vec2 min{0, 0}, max{0, 0};
};
