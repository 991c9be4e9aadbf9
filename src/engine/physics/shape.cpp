/*
 * Places circles and boxes in the world and puts two questions about them to Box2D's geometry
 * code. The overlap test describes each shape as corners with a radius and measures the gap
 * between the two hulls. The ray test hands over the shape itself and a ray of limited length,
 * then turns the hit back into a distance.
 */
#include "engine/physics/shape.h"

#include <array>

#include "engine/physics/box2d_types.h"

namespace {

// The corners of a shape (a circle has one) before and after a move. Their hull is all that the shape swept over.
class SweptCorners {
public:
    SweptCorners(const Shape& shape, Vec2 travel) : m_Radius(shape.radius) {
        const Vec2 along = shape.axis * shape.halfSize.x;
        const Vec2 across = Perpendicular(shape.axis) * shape.halfSize.y;
        for (const Vec2 corner : {along + across, along - across, -along - across, across - along}) {
            m_Points[m_Count++] = ToBox2d(shape.center + corner);
            // The shape has already moved, so its earlier corners lie `travel` behind the present
            // ones.
            if (travel != Vec2{0, 0}) m_Points[m_Count++] = ToBox2d(shape.center + corner - travel);
            if (shape.IsCircle()) break;
        }
    }

    // The proxy keeps a pointer to the points, so this object must outlive the distance query.
    void Describe(b2DistanceProxy& proxy) const { proxy.Set(m_Points.data(), m_Count, m_Radius); }

private:
    std::array<b2Vec2, 8> m_Points;
    int m_Count = 0;
    float m_Radius;
};

}  // namespace

Shape Shape::Circle(const Affine& transform, Vec2 center, float radius) {
    const float scale = std::sqrt(std::max(SqrLength(transform.x), SqrLength(transform.y)));
    return {.center = transform.Point(center), .radius = std::abs(radius) * scale};
}

Shape Shape::Box(const Affine& transform, Vec2 center, Vec2 size) {
    // A 4 by 2 box stretched threefold along x gets half sizes 6 and 1.
    const Vec2 halfSize{std::abs(size.x) * Length(transform.x) / 2, std::abs(size.y) * Length(transform.y) / 2};
    return {.center = transform.Point(center), .halfSize = halfSize, .axis = Normalized(transform.x)};
}

bool Shape::TouchesOnTheWay(const Shape& other, Vec2 travel) const {
    const SweptCorners own(*this, travel), others(other, {0, 0});
    b2DistanceInput input;
    own.Describe(input.proxyA);
    others.Describe(input.proxyB);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    // With the radii taken off the gap, overlapping shapes are at distance zero.
    input.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < 1e-4f;
}

std::optional<Shape::Crossing> Shape::Cast(Vec2 origin, Vec2 direction, float length) const {
    // Box2D reports no hit for a ray that starts inside, so that case is answered first.
    if (ClosestPoint(origin) == origin) return Crossing{0, -direction};
    // An endless ray is cut to where it could still matter.
    length = std::min(length, Distance(origin, center) + Length(halfSize) + radius);
    const b2RayCastInput ray{ToBox2d(origin), ToBox2d(origin + direction * length), 1};
    b2RayCastOutput hit;
    const bool hits = VisitAsBox2d(
        *this, [&](const b2Shape& shape) { return shape.RayCast(&hit, ray, b2Transform(b2Vec2_zero, b2Rot(0)), 0); });
    if (!hits) return std::nullopt;
    // The fraction is of the shortened ray: a circle of radius 2 centred 10 ahead cuts it to 12,
    // and a hit at 8/12 gives 8.
    return Crossing{hit.fraction * length, FromBox2d(hit.normal)};
}
