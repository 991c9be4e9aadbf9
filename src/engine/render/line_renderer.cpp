/*
 * Draws a list of points as a ribbon in world space, with random zigzags between them when it
 * crackles. Drawing and bounds read the points by the same flag, as local to the node or already
 * in the world.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/random.h"

namespace {

constexpr float kCracklesPerSecond = 20;
// How long a zig is, over how far it may stray.
constexpr float kZigLength = 2;
constexpr int kMostZigs = 64;

void AddZigzag(RibbonMesh& ribbon, Vec2 from, Vec2 to, float reach, RandomStream& random) {
    // Over 10 units with a reach of 0.5 this gives ten zigs, and so nine points between the ends.
    const int zigs = std::min(CeilToInt(Distance(from, to) / (reach * kZigLength)), kMostZigs);
    const Vec2 side = Perpendicular(Normalized(to - from)) * reach;
    for (int i = 1; i < zigs; ++i) {
        // Straying by at most a quarter of a step keeps the points in order along the line.
        const Vec2 onLine = Lerp(from, to, (i + random.Range(-0.25f, 0.25f)) / zigs);
        ribbon.Add(onLine + side * random.Range(-1.0f, 1.0f));
    }
}

}  // namespace

Rect LineRenderer::LocalBounds() const {
    const Affine& world = GetNode().WorldTransform();
    return TransformedBounds(WorldBounds(world), world.Inverse());
}

Rect LineRenderer::WorldBounds(const Affine& world) const {
    if (m_Points.empty()) return {world.origin, world.origin};
    const auto inWorld = [&](Vec2 point) { return m_Local ? world.Point(point) : point; };
    const float margin = std::max(m_Style.startWidth, m_Style.endWidth) + m_Crackle;
    return BoundsOfPath(inWorld(m_Points.front()), m_Points, inWorld, margin);
}

void LineRenderer::Draw(DrawList& list, const Affine& world) {
    const Affine toWorld = m_Local ? world : Affine{};
    // The seed changes twenty times a second, so a bolt holds its pattern in between, and the id
    // keeps lines from crackling alike.
    RandomStream random(static_cast<uint64_t>(InstanceId()) << 32 | FloorToInt(Time::Now() * kCracklesPerSecond));
    RibbonMesh& ribbon = RibbonMesh::Begin();
    for (size_t i = 0; i < m_Points.size(); ++i) {
        const Vec2 point = toWorld.Point(m_Points[i]);
        if (i > 0 && m_Crackle > 0) AddZigzag(ribbon, toWorld.Point(m_Points[i - 1]), point, m_Crackle, random);
        ribbon.Add(point);
    }
    ribbon.Draw(list, m_Style, GetPaint());
}
