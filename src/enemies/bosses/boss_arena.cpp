/*
 * Turns the run's walls and the map's fence into bounds from which bosses draw, clamp and centre
 * points. Of fills the bounds, and Current does the same for the running scene when there is one.
 * The point methods then look at the map type first: a square map uses the bounds, any other map
 * its fence. An arena only borrows its map and fence, so it must not outlive them.
 */
#include "enemies/bosses/boss_arena.h"

#include <algorithm>

#include "enemies/units/enemy_controller.h"
#include "enemies/waves/boss/boss_fence.h"
#include "engine/core/random.h"
#include "rules/field/map/map_controller_generate.h"
#include "rules/field/run_scene.h"

BossArena BossArena::Of(const RunScene& scene, const MapControllerGenerate& map, float inset) {
    return Of(scene, map, Vec2{inset, inset});
}

std::optional<BossArena> BossArena::Current(Vec2 inset) {
    const RunScene* scene = EnemyController::GetIngameBase();
    const MapControllerGenerate* map = scene ? scene->GetMapController() : nullptr;
    if (!map) return std::nullopt;
    return Of(*scene, *map, inset);
}

BossArena BossArena::Of(const RunScene& scene, const MapControllerGenerate& map, Vec2 inset) {
    BossArena arena;
    arena.map = &map;
    arena.fence = map.m_BossFence.Get();
    if (map.m_LimitX) {
        // With walls at -10 and 10 an inset of 2 gives -8 to 8, and an inset of -2 gives -12 to
        // 12.
        if (map.m_WallLeft) arena.min.x = scene.wallLeftPos.x + inset.x;
        if (map.m_WallRight) arena.max.x = scene.wallRightPos.x - inset.x;
    }
    if (map.m_LimitY) {
        if (map.m_WallBottom) arena.min.y = scene.wallBotPos.y + inset.y;
        if (map.m_WallTop) arena.max.y = scene.wallTopPos.y - inset.y;
    }
    return arena;
}

bool BossArena::IsSquare() const {
    return map && map->m_MapExpandType == MapExpandType::Square;
}

Vec2 BossArena::RandomInBounds() const {
    return {Random::Range(min.x, max.x), Random::Range(min.y, max.y)};
}

std::optional<Vec2> BossArena::RandomPoint() const {
    if (IsSquare()) return RandomInBounds();
    if (!fence) return std::nullopt;
    if (fence->m_IsCircularFence) {
        // A radius of 6 gives a reach of 5; a radius of 1 would give 0, so the reach is held at 1.
        const float reach = std::max(static_cast<float>(fence->m_CircularRadius) - 1, 1.0f);
        return ClampToWalls(fence->m_CenterPos + Random::InsideUnitCircle() * reach);
    }
    return ClampToWalls(fence->m_CenterPos + Vec2{Random::Range(-fence->m_HalfWidth, fence->m_HalfWidth),
                                                  Random::Range(-fence->m_HalfHeight, fence->m_HalfHeight)});
}

Vec2 BossArena::ClampToWalls(Vec2 point) const {
    if (map && map->m_MapExpandType == MapExpandType::OnlyVertical)
        point.x = std::clamp(point.x, std::min(min.x, max.x), std::max(min.x, max.x));
    return point;
}

Vec2 BossArena::Clamp(Vec2 point) const {
    // An inset wider than half the arena crosses the bounds: walls at -3 and 3 with an inset of 4
    // give min 1 and max -1. std::clamp needs its limits in order, so they are sorted first. An
    // axis without a limit is left alone, as its bounds are both 0 and would pull the point there.
    if (map && map->m_LimitX) point.x = std::clamp(point.x, std::min(min.x, max.x), std::max(min.x, max.x));
    if (map && map->m_LimitY) point.y = std::clamp(point.y, std::min(min.y, max.y), std::max(min.y, max.y));
    return point;
}

std::optional<Vec2> BossArena::Center() const {
    if (IsSquare()) return (min + max) * 0.5f;
    if (fence) return fence->m_CenterPos;
    return std::nullopt;
}
