#include "enemies/bosses/boss_arena.h"

#include <algorithm>

#include "enemies/waves/boss/boss_fence.h"
#include "engine/core/random.h"
#include "run/map/map_controller_generate.h"
#include "run/scene/in_game_base.h"

BossArena BossArena::Of(const InGameBase& scene, const MapControllerGenerate& map, float inset) {
    BossArena arena;
    arena.map = &map;
    arena.fence = map.m_BossFence.Get();
    if (map.m_LimitX) {
        if (map.m_WallLeft) arena.min.x = scene.wallLeftPos.x + inset;
        if (map.m_WallRight) arena.max.x = scene.wallRightPos.x - inset;
    }
    if (map.m_LimitY) {
        if (map.m_WallBottom) arena.min.y = scene.wallBotPos.y + inset;
        if (map.m_WallTop) arena.max.y = scene.wallTopPos.y - inset;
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
