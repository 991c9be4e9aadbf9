#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/vec2.hpp>

// The plane that the game lives in: x to the right, y up, angles in degrees counter-clockwise from +x.
using Vec2 = glm::vec2;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

// Unlike std::clamp, defined when the bounds cross: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

// Blends with `t` held to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

// Conversions saturate, and read NaN as 0: values from tables and formulas can be anything.
int TruncateToInt(double value);
int64_t TruncateToInt64(double value);
inline int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}
// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

// Zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}
// Wraps into 0..length.
inline float Repeat(float value, float length) {
    return value - std::floor(value / length) * length;
}
// The shortest turn from one heading to another, in -180..180.
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
float MoveTowardsAngle(float from, float to, float maxStep);
// Eases towards the target without overshoot, as a critically damped spring that arrives in about `smoothTime`;
// `velocity` carries the spring's speed from one call to the next.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float SqrLength(Vec2 v) {
    return Dot(v, v);
}
inline float Length(Vec2 v) {
    return std::sqrt(SqrLength(v));
}
inline float SqrDistance(Vec2 a, Vec2 b) {
    return SqrLength(a - b);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline Vec2 Perpendicular(Vec2 v) {
    return {-v.y, v.x};
}
inline Vec2 Reflect(Vec2 direction, Vec2 normal) {
    return direction - 2.0f * Dot(direction, normal) * normal;
}

// A vector too short to have a direction gives zero.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2{0, 0};
}
inline Vec2 FromAngle(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}
inline float AngleOf(Vec2 v) {
    return std::atan2(v.y, v.x) * kRadToDeg;
}
inline float SignedAngle(Vec2 from, Vec2 to) {
    return std::atan2(Cross(from, to), Dot(from, to)) * kRadToDeg;
}
Vec2 Rotated(Vec2 v, float degrees);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);

// An upright rectangle.
struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
    }
    bool operator==(const Rect&) const = default;
};
