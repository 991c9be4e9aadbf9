/*
 * Saturating conversions, turns between headings, and stepwise or eased motion, all without stored
 * state: SmoothDamp keeps its speed in the caller's variable. The angle functions reduce to the
 * plain ones by way of DeltaAngle.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <limits>

namespace {

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    // The largest int64_t rounds up to 2^63 as a double, so `>=` also stops that first value that
    // does not fit.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

}  // namespace

int TruncateToInt(double value) {
    return Saturate<int>(value);
}

int64_t TruncateToInt64(double value) {
    return Saturate<int64_t>(value);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360.0f);
    // From 10 to 350 the wrapped turn is 340, which becomes -20; exactly 180 stays positive.
    return turn > 180.0f ? turn - 360.0f : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float MoveTowardsAngle(float from, float to, float maxStep) {
    // The result is not wrapped: from 350 to 10 with a step of 30 gives 370.
    return MoveTowards(from, from + DeltaAngle(from, to), maxStep);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps the division below finite when the time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = deltaTime > 0 ? (result - target) / deltaTime : 0;
    }
    return result;
}

Vec2 Rotated(Vec2 v, float degrees) {
    const Vec2 axis = FromAngle(degrees);
    return v.x * axis + v.y * Perpendicular(axis);
}

Vec2 ClampLength(Vec2 v, float maxLength) {
    return Length(v) > maxLength ? Normalized(v) * maxLength : v;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = Distance(from, to);
    // The zero test matters for a negative step, where equal points would otherwise divide by
    // zero.
    return distance <= maxStep || distance == 0.0f ? to : from + (to - from) / distance * maxStep;
}
