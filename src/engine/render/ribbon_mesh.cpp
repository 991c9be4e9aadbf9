#include "engine/render/ribbon_mesh.h"

#include "engine/core/services.h"

namespace {

constexpr float kSamePoint = 1e-3f;
// At a sharp bend the band widens to keep its thickness, but never into a spike.
constexpr float kLongestMitre = 1.5f;

}  // namespace

RibbonMesh& RibbonMesh::Begin() {
    RibbonMesh& ribbon = Services::Get<RibbonMesh>();
    ribbon.m_Points.clear();
    return ribbon;
}

void RibbonMesh::Add(Vec2 point) {
    if (m_Points.empty() || Distance(point, m_Points.back()) > kSamePoint) m_Points.push_back(point);
}

void RibbonMesh::Draw(DrawList& list, const RibbonStyle& style, const Paint& paint) {
    if (m_Points.size() < 2) return;
    float length = 0;
    for (size_t i = 1; i < m_Points.size(); ++i) length += Distance(m_Points[i - 1], m_Points[i]);

    m_Vertices.clear();
    m_Indices.clear();
    float travelled = 0;
    for (size_t i = 0; i < m_Points.size(); ++i) {
        if (i > 0) {
            travelled += Distance(m_Points[i - 1], m_Points[i]);
            for (const int corner : {-2, -1, 0, -1, 1, 0}) m_Indices.push_back(static_cast<int>(2 * i) + corner);
        }
        const float along = travelled / length;
        const Vec2 side = SideAt(i) * (Lerp(style.startWidth, style.endWidth, along) / 2);
        const Color color = Lerp(style.startColor, style.endColor, along);
        m_Vertices.push_back({m_Points[i] - side, {along, 0}, color});
        m_Vertices.push_back({m_Points[i] + side, {along, 1}, color});
    }
    const Vec2 size{length, std::max(style.startWidth, style.endWidth)};
    list.Mesh(style.sprite ? style.sprite : m_PlainBand, m_Vertices, m_Indices, size, {}, paint);
}

Vec2 RibbonMesh::SideAt(size_t index) const {
    const auto heading = [&](size_t to) { return Normalized(m_Points[to] - m_Points[to - 1]); };
    const Vec2 in = heading(std::max<size_t>(index, 1));
    const Vec2 out = heading(std::min(index + 1, m_Points.size() - 1));
    const Vec2 middle = Normalized(in + out);
    if (middle == Vec2{0, 0}) return Perpendicular(in);
    return Perpendicular(middle) / std::max(Dot(middle, in), 1 / kLongestMitre);
}
