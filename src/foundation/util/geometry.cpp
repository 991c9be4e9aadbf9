#include "foundation/util/geometry.h"

#include "engine/time/time.h"
#include "foundation/util/simple_log.h"

namespace MyUtils {

float LookToTarget2D(Vec2 dir, float percent) {
    return AngleOf(dir) * percent;
}

float LookToTarget2D(float radians, float percent) {
    return radians * kRadToDeg * percent;
}

float LookToTarget2D(Vec2 dir, Vec2 selfDir) {
    const float lengths = std::sqrt(SqrLength(dir) * SqrLength(selfDir));
    return lengths < 1e-15f ? 0 : std::acos(Clamp(Dot(dir, selfDir) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

float LookToTarget2D(Vec2 dir, float angleLimit, float selfRotation) {
    // A straight blend of the two rotations as unit quaternions, which in the plane are directions at half the angle.
    const Vec2 halfTurn = FromAngle(DeltaAngle(selfRotation, AngleOf(dir)) / 2);
    return selfRotation + 2 * AngleOf(Lerp(Vec2{1, 0}, halfTurn, Time::Delta() * angleLimit * kDegToRad));
}

float LookToTarget2D(Vec2 dirV, Vec2 dirS, Vec2 targetPosition, Vec2 selfPosition, float angleLimit) {
    const float angle = LookToTarget2D(dirV, dirS);
    SimpleLog::Log("Angle:", angle);
    return std::min(angle, angleLimit) * (targetPosition.y > selfPosition.y ? -1 : 1);
}

}  // namespace MyUtils

Vec2 GameUtils::PosToTile(Vec2 position, float expandDistance) {
    // Adding zero turns a negative zero into a plain one.
    const auto tile = [expandDistance](float x) { return x == 0 ? 0 : std::round(x / expandDistance) + 0.0f; };
    return {tile(position.x), tile(position.y)};
}
