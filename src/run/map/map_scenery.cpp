/*
 * Seeds a random stream of its own from the tile's coordinates and draws each detail's picture,
 * position, flip, colour, rotation and scale from it in turn. The coordinates must be set on the
 * parent MapPart before OnStart runs.
 */
#include "run/map/map_scenery.h"

#include <cstdint>

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "run/map/map_part.h"

namespace {

// Keeps details off the tile's edge, so that none is cut by a neighbour drawn over it.
constexpr float kEdgeShare = 0.42f;

// Puts x in the upper 32 bits and y in the lower. The cast to 32 bits unsigned comes first,
// because a negative y widened directly would fill the upper half with ones and disturb x.
uint64_t TileSeed(const MapPart& part) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(part.x)) << 32) ^ static_cast<uint32_t>(part.y) ^
           0x9e3779b97f4a7c15ull;
}

}  // namespace

void MapScenery::OnStart() {
    if (m_Pictures.empty()) return;
    const Ref<MapPart> part = GetNode().GetInParents<MapPart>();
    RandomStream random(part ? TileSeed(*part) : 0);
    // The order of the draws is part of the look: adding, dropping or moving one changes what
    // follows on every tile.
    for (int i = 0; i < m_Count; ++i) {
        const std::string& picture = m_Pictures[random.Range(0, static_cast<int>(m_Pictures.size()))];
        const Vec2 at{random.Range(-kEdgeShare, kEdgeShare) * m_Area.x,
                      random.Range(-kEdgeShare, kEdgeShare) * m_Area.y};
        Node& detail = GetNode().AddChild("Detail", at);
        SpriteRenderer& sprite = detail.Add<SpriteRenderer>(picture, kSortingOrder);
        sprite.SetFlipX(random.Range(0, 2) == 1);
        if (!m_Palette.empty()) sprite.SetColor(m_Palette[random.Range(0, static_cast<int>(m_Palette.size()))]);
        detail.SetLocalRotation(random.Range(-20.0f, 20.0f));
        detail.SetLocalScale(random.Range(0.8f, 1.2f));
    }
}
