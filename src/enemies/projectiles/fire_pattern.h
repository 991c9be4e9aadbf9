#pragma once

#include <cmath>

#include "engine/core/math.h"

// The directions of one volley: a ring of `count` evenly round from the aim, or a fan `spreadDegrees` apart and
// centred on it. Shooters aim it at their target, a splitting bullet back along its flight.
struct FirePattern {
    float first = 0;  // radians
    float step = 0;   // radians

    static FirePattern Of(float aimRadians, int count, float spreadDegrees, bool ring) {
        if (ring) return {aimRadians, count > 0 ? 360.0f / static_cast<float>(count) * kDegToRad : 0};
        const float step = spreadDegrees * kDegToRad;
        return {aimRadians + step * (-static_cast<float>(count) / 2 + 0.5f), step};
    }

    Vec2 Direction(int index) const {
        const float angle = first + step * static_cast<float>(index);
        return {std::cos(angle), std::sin(angle)};
    }
};
