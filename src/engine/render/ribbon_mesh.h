#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/rect_math.h"

// How a line or a trail looks, from its start (a trail's head) to its end.
struct RibbonStyle {
    // Stretched along it, left edge at the start. None gives a plain band with soft sides.
    Sprite sprite;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
};

// Builds and draws a band along a path. One serves the whole app, so its memory is reused.
class RibbonMesh {
public:
    // The app's ribbon, with no points yet.
    static RibbonMesh& Begin();

    void Add(Vec2 point);
    // In the world.
    void Draw(DrawList& list, const RibbonStyle& style, const Paint& paint);

private:
    Vec2 SideAt(size_t index) const;

    std::vector<Vec2> m_Points;
    std::vector<MeshVertex> m_Vertices;
    std::vector<int> m_Indices;
    Sprite m_PlainBand = Sprite::Load("Fx/Band");
};

// Around the points, widened by `margin`.
template <class Points, class PositionOf>
Rect BoundsOfPath(Vec2 first, const Points& points, PositionOf positionOf, float margin) {
    Rect bounds{first, first};
    for (const auto& point : points) bounds = Union(bounds, {positionOf(point), positionOf(point)});
    return {bounds.min - margin, bounds.max + margin};
}
