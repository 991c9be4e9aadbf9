#pragma once

#include "engine/core/math.h"

// Rotations are degrees counter-clockwise from +x.
namespace MyUtils {

// The heading of `dir`, times `percent`.
float LookToTarget2D(Vec2 dir, float percent = 1);
float LookToTarget2D(float radians, float percent);
// The angle between two directions, from 0 to 180.
float LookToTarget2D(Vec2 dir, Vec2 selfDir);
// One frame's turn from `selfRotation` towards the heading of `dir`; a greater `angleLimit` turns faster.
float LookToTarget2D(Vec2 dir, float angleLimit, float selfRotation);
// The angle between two directions, at most `angleLimit`: clockwise when the target is the higher.
float LookToTarget2D(Vec2 dirV, Vec2 dirS, Vec2 targetPosition, Vec2 selfPosition, float angleLimit);

inline Vec2 RotateVector2(Vec2 v, float degrees) {
    return Rotated(v, degrees);
}

// The quadratic curve from `p1` to `p3` that leans towards `p2`.
inline Vec2 Bezier(float t, Vec2 p1, Vec2 p2, Vec2 p3) {
    return Lerp(Lerp(p1, p2, t), Lerp(p2, p3, t), t);
}

}  // namespace MyUtils

namespace GameUtils {

// The index of the nearest tile; halves go away from the origin.
Vec2 PosToTile(Vec2 position, float expandDistance);

}  // namespace GameUtils
