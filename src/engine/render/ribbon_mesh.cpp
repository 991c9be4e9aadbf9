/*
 * Turns a path into a textured band of triangles. A caller takes the shared ribbon with Begin,
 * adds points and draws before anyone calls Begin again, since that wipes the path. Draw measures
 * the path and hands it to one of two builders, which lay a pair of corners at each point through
 * AddPair, with SideAt giving the direction and length across.
 */
#include "engine/render/ribbon_mesh.h"

#include <cmath>

#include "engine/core/services.h"

namespace {

// Nearer points are dropped, so every segment has a length to divide by and a heading.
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
    // SideAt and the division by the length both need at least one segment.
    if (m_Points.size() < 2) return;
    float length = 0;
    for (size_t i = 1; i < m_Points.size(); ++i) length += Distance(m_Points[i - 1], m_Points[i]);

    m_Vertices.clear();
    m_Indices.clear();
    const bool repeats = style.repeatLength > 0;
    if (repeats) {
        BuildRepeated(style, length);
    } else {
        BuildStretched(style, length);
    }
    const Vec2 size{repeats ? style.repeatLength : length, std::max(style.startWidth, style.endWidth)};
    list.Mesh(style.sprite ? style.sprite : m_PlainBand, m_Vertices, m_Indices, size, {}, paint);
}

void RibbonMesh::AddPair(Vec2 point, Vec2 side, float u, Color color, bool joined) {
    const int first = static_cast<int>(m_Vertices.size());
    if (joined) {
        // Two triangles between the previous pair and this one: with first at 4 they are 2, 3, 4
        // and 3, 5, 4.
        for (const int corner : {-2, -1, 0, -1, 1, 0}) m_Indices.push_back(first + corner);
    }
    m_Vertices.push_back({point - side, {u, 0}, color});
    m_Vertices.push_back({point + side, {u, 1}, color});
}

void RibbonMesh::BuildStretched(const RibbonStyle& style, float length) {
    float travelled = 0;
    for (size_t i = 0; i < m_Points.size(); ++i) {
        if (i > 0) travelled += Distance(m_Points[i - 1], m_Points[i]);
        const float along = travelled / length;
        const Vec2 side = SideAt(i) * (Lerp(style.startWidth, style.endWidth, along) / 2);
        AddPair(m_Points[i], side, along, Lerp(style.startColor, style.endColor, along), i > 0);
    }
}

// The band breaks where one repeat of the picture ends and the next begins, so that each runs over the picture once.
void RibbonMesh::BuildRepeated(const RibbonStyle& style, float length) {
    const auto pair = [&](Vec2 point, Vec2 across, float travelled, float u, bool joined) {
        const float along = travelled / length;
        const Vec2 side = across * (Lerp(style.startWidth, style.endWidth, along) / 2);
        AddPair(point, side, u, Lerp(style.startColor, style.endColor, along), joined);
    };
    // Keeps the fraction, for negative scrolls too: -0.25 becomes 0.75.
    const float scroll = style.scroll - std::floor(style.scroll);
    float travelled = 0;
    float repeat = scroll;  // how many repeats in the current point is
    pair(m_Points[0], SideAt(0), 0, repeat, false);
    for (size_t i = 1; i < m_Points.size(); ++i) {
        const Vec2 from = m_Points[i - 1];
        const float segment = Distance(from, m_Points[i]);
        const float end = repeat + segment / style.repeatLength;
        const Vec2 across = Perpendicular(Normalized(m_Points[i] - from));
        // Starts at the next whole number, so an edge that the last point lay on is not cut again.
        // With a repeat of 2, a segment of 5 from 0 ends at 2.5 and is cut at 1 and 2, at shares
        // 0.4 and 0.8.
        for (float edge = std::floor(repeat) + 1; edge < end; ++edge) {
            const float share = (edge - repeat) / (end - repeat);
            const Vec2 point = from + (m_Points[i] - from) * share;
            pair(point, across, travelled + segment * share, 1, true);
            // The same place again with u back at 0. Joining it would squeeze the whole picture,
            // mirrored, into no width.
            pair(point, across, travelled + segment * share, 0, false);
        }
        travelled += segment;
        // Gives 0.5 for 2.5, but 1 rather than 0 for a whole 2, because the segment still has to
        // run to the picture's end.
        const float u = end - (std::ceil(end) - 1);
        pair(m_Points[i], SideAt(i), travelled, u, true);
        // A point right on an edge starts the next repeat there.
        if (u == 1 && i + 1 < m_Points.size()) pair(m_Points[i], SideAt(i), travelled, 0, false);
        repeat = end;
    }
}

Vec2 RibbonMesh::SideAt(size_t index) const {
    const auto heading = [&](size_t to) { return Normalized(m_Points[to] - m_Points[to - 1]); };
    // The first and last points have one segment only, so both headings come out the same there.
    const Vec2 in = heading(std::max<size_t>(index, 1));
    const Vec2 out = heading(std::min(index + 1, m_Points.size() - 1));
    const Vec2 middle = Normalized(in + out);
    // The path doubles back on itself, which leaves no middle direction.
    if (middle == Vec2{0, 0}) return Perpendicular(in);
    // The dot product is the cosine of half the bend: a right angle gives 0.71 and widens the band
    // 1.41 times, just under the limit.
    return Perpendicular(middle) / std::max(Dot(middle, in), 1 / kLongestMitre);
}
