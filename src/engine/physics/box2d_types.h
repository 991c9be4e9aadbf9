#pragma once

// Never include this from a header: Box2D stays inside the files that use it.

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/physics/shape.h"
#include "engine/scene/hooks.h"

class Collider;

inline Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

// What the contact filter and listener ask about a fixture's collider, kept in the fixture's filter fields: Box2D has
// the fixture at hand when it asks, the collider lies elsewhere in memory, and Box2D itself reads those fields only in
// its default filter, which the engine replaces. A fixture is made anew whenever its collider's layer, hooks or list of
// ignored colliders change.
struct FixtureNote {
    int layer = 0;
    HookSet heard = 0;
    // It keeps a list of colliders that it ignores, which may be empty by now.
    bool ignoresSome = false;
};

inline b2Filter ToBox2d(const FixtureNote& note) {
    b2Filter filter;
    filter.categoryBits = static_cast<uint16>(note.layer);
    filter.maskBits = note.heard;
    filter.groupIndex = note.ignoresSome ? 1 : 0;
    return filter;
}

inline FixtureNote NoteOf(const b2Fixture& fixture) {
    const b2Filter& filter = fixture.GetFilterData();
    return {.layer = filter.categoryBits, .heard = filter.maskBits, .ignoresSome = filter.groupIndex != 0};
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
