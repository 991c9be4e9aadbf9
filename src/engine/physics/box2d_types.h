#pragma once

// Never include this from a header: Box2D stays inside the files that use it.

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/physics/shape.h"

class Collider;

inline Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

inline b2Vec2 ToBox2d(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 FromBox2d(b2Vec2 v) {
    return {v.x, v.y};
}

template <class Visitor>
auto VisitAsBox2d(const Shape& shape, Visitor visit) {
    if (shape.IsCircle()) {
        b2CircleShape circle;
        circle.m_p = ToBox2d(shape.center);
        circle.m_radius = shape.radius;
        return visit(circle);
    }
    b2PolygonShape box;
    box.SetAsBox(shape.halfSize.x, shape.halfSize.y, ToBox2d(shape.center), AngleOf(shape.axis) * kDegToRad);
    return visit(box);
}
