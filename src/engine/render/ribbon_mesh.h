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
    // Above 0, the picture repeats every this many units along the band instead of stretching over it once.
    float repeatLength = 0;
    // With repeats: how far the pictures have slid towards the start, in repeats.
    float scroll = 0;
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
    // A pair of corners across the band, joined to the pair before it unless it starts a repeat.
    void AddPair(Vec2 point, Vec2 side, float u, Color color, bool joined);
    void BuildStretched(const RibbonStyle& style, float length);
    void BuildRepeated(const RibbonStyle& style, float length);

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
