#pragma once

#include "engine/core/math.h"

// A transform of the plane: where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    // Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 axis = degrees == 0.0f ? Vec2{1, 0} : FromAngle(degrees);
        return {axis * scale.x, Perpendicular(axis) * scale.y, position};
    }

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    float Determinant() const { return Cross(x, y); }

    // Applies `inner` first.
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }

    // A flattened transform has no inverse; it gives one that sends everything to the origin.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (std::abs(determinant) < 1e-20f) return {{0, 0}, {0, 0}, {0, 0}};
        Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }
};
