#pragma once

#include "engine/render/painted_renderer.h"
#include "engine/render/ribbon_mesh.h"

// A band through a list of points: a beam, a tracer, an aiming line or, crackling, a bolt of lightning. Its width is
// in world units whatever the node's scale.
class LineRenderer : public PaintedRenderer {
public:
    explicit LineRenderer(const RibbonStyle& style = {}, int order = 0) : m_Style(style) { SetSortingOrder(order); }

    RibbonStyle& Style() { return m_Style; }
    void SetWidth(float width) { m_Style.startWidth = m_Style.endWidth = width; }
    // The points are in the world unless this makes them move with the node.
    void SetLocal(bool local) { m_Local = local; }
    // Above 0, the line zigzags by up to this many units between its points, differently from moment to moment.
    void SetCrackle(float reach) { m_Crackle = reach; }

    const std::vector<Vec2>& Points() const { return m_Points; }
    void SetPoints(std::span<const Vec2> points) { m_Points.assign(points.begin(), points.end()); }
    void SetEnds(Vec2 start, Vec2 end) { m_Points = {start, end}; }
    void SetPoint(int index, Vec2 point) { m_Points.at(index) = point; }

    Rect LocalBounds() const override;
    Rect WorldBounds(const Affine& world) const override;
    void Draw(DrawList& list, const Affine& world) override;

private:
    RibbonStyle m_Style;
    std::vector<Vec2> m_Points;
    float m_Crackle = 0;
    bool m_Local = false;
};
