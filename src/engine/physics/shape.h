#pragma once

#include <optional>

#include "engine/core/affine.h"

// A circle or a turned box at its place in the world: what colliders are compared as.
struct Shape {
    Vec2 center{0, 0};
    // A box reaches this far from its centre, along `axis` and across it. Zero for a circle.
    Vec2 halfSize{0, 0};
    Vec2 axis{1, 0};
    // Zero for a box.
    float radius = 0;

    struct Crossing {
        float distance = 0;
        Vec2 normal{0, 0};
    };

    // A circle stays round: it takes the larger of the two scales.
    static Shape Circle(const Affine& transform, Vec2 center, float radius);
    static Shape Box(const Affine& transform, Vec2 center, Vec2 size);

    bool IsCircle() const { return radius > 0; }
    // Scaled to nothing, or not a number. Such a shape touches nothing.
    bool IsEmpty() const {
        return !(radius > kSmallest || (halfSize.x > kSmallest && halfSize.y > kSmallest)) ||
               !std::isfinite(center.x + center.y + radius + halfSize.x + halfSize.y);
    }
    Rect Bounds() const {
        const Vec2 along{std::abs(axis.x), std::abs(axis.y)};
        const Vec2 extent = along * halfSize.x + Vec2{along.y, along.x} * halfSize.y + radius;
        return {center - extent, center + extent};
    }

    // The point itself when it is inside.
    Vec2 ClosestPoint(Vec2 point) const {
        const Vec2 offset = point - center;
        if (IsCircle()) return SqrLength(offset) <= radius * radius ? point : center + ClampLength(offset, radius);
        const Vec2 local{Dot(offset, axis), Cross(axis, offset)};
        const Vec2 held{Clamp(local.x, -halfSize.x, halfSize.x), Clamp(local.y, -halfSize.y, halfSize.y)};
        return held == local ? point : center + axis * held.x + Perpendicular(axis) * held.y;
    }
    // Whether the two meet anywhere on the way, when this one has just come `travel` far, seen from the other. Kept
    // here, since pairing triggers asks it of every pair that overlaps.
    [[gnu::always_inline]] bool Touches(const Shape& other, Vec2 travel = {0, 0}) const {
        // Where it is now is part of the way it came, and the cheap test for a circle settles most pairs that touch.
        if (IsCircle() || other.IsCircle()) {
            const bool now = IsCircle() ? Reaches(other) : other.Reaches(*this);
            if (now || travel == Vec2{0, 0}) return now;
        }
        return TouchesOnTheWay(other, travel);
    }
    // Where a ray along the unit `direction` enters; at once, facing back, when it starts inside.
    std::optional<Crossing> Cast(Vec2 origin, Vec2 direction, float length) const;

private:
    static constexpr float kSmallest = 1e-3f;

    // A circle, as it is now.
    bool Reaches(const Shape& other) const {
        return SqrDistance(center, other.ClosestPoint(center)) <= radius * radius;
    }
    bool TouchesOnTheWay(const Shape& other, Vec2 travel) const;
};
