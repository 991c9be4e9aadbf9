#pragma once

#include "engine/core/affine.h"

// What two rectangles share; it has no area if they do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

inline bool HasArea(const Rect& rect) {
    return rect.min.x < rect.max.x && rect.min.y < rect.max.y;
}

// The least rectangle around both.
inline Rect Union(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

// The least upright rectangle around a transformed one.
inline Rect TransformedBounds(const Rect& rect, const Affine& transform) {
    const Vec2 x = transform.x * rect.Size().x;
    const Vec2 y = transform.y * rect.Size().y;
    return Rect::Around(transform.Point(rect.Center()), {std::abs(x.x) + std::abs(y.x), std::abs(x.y) + std::abs(y.y)});
}
