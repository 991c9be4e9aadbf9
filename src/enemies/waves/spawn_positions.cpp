/*
 * Works out where a subwave's enemies appear. Each method returns a placement, which pairs the
 * chosen point with the point that it was measured from or heads for. Points lie on a ring around
 * a centre, or on a level line above or below the hero; unless `outside` is asked for, the zone's
 * walls then narrow the choice on the axes that the map limits.
 */
#include <numbers>

#include "enemies/waves/enemy_round_controller.h"
#include "enemies/waves/enemy_subwave_controller.h"
#include "engine/core/random.h"
#include "rules/field/map/map_controller_generate.h"
#include "rules/field/run_field.h"

namespace {

float RandomAngle() {
    return Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
}

Vec2 OnRing(Vec2 centre, float radians, float radius) {
    return centre + Vec2{std::cos(radians), std::sin(radians)} * radius;
}

}  // namespace

Vec2 EnemySubwaveController::ZoneMiddle() const {
    if (!m_CurZone) return {0, 0};
    return m_CurZone->minPos + (m_CurZone->maxPos - m_CurZone->minPos) * 0.5f;
}

EnemySubwaveController::Placement EnemySubwaveController::RandomPosition(Vec2 root, float angle, float radius) const {
    // The given angle is in degrees and counts only when the subwave's data does not ask for a
    // random one.
    const float radians = m_EnemySubwaveData->m_IsRandomSpawnPos ? RandomAngle() : angle * kDegToRad;
    return {OnRing(root, radians, radius), root};
}

EnemySubwaveController::Placement EnemySubwaveController::RandomPositionVertical(Vec2 heroPos, float radius,
                                                                                 bool outside) const {
    // Without a zone both corners collapse to the origin, so x comes out as 0.
    const Vec2 minPos = m_CurZone ? m_CurZone->minPos : Vec2{0, 0};
    const Vec2 maxPos = m_CurZone ? m_CurZone->maxPos : Vec2{0, 0};
    const float cx = ZoneMiddle().x;
    const Vec2 target{cx, heroPos.y};
    if (outside) return {OnRing({cx, heroPos.y}, RandomAngle(), radius), target};

    const MapControllerGenerate* map = m_CurZone ? m_CurZone->m_MapController.Get() : nullptr;
    const bool limitX = map && map->m_LimitX;
    int side = Random::Range(0, 2);
    float x = Random::Range(minPos.x, maxPos.x);
    if (limitX) {
        if (minPos.x < maxPos.x) {
            // A draw exactly on a wall is refused too. The loop can only end because the check
            // above has made sure that there is room between the walls.
            while (x <= minPos.x || x >= maxPos.x) {
                side = Random::Range(0, 2);
                x = Random::Range(minPos.x, maxPos.x);
            }
        } else {
            // Walls that leave no room between them: no draw could land inside.
            x = cx;
        }
    }
    // The enemy starts a full radius above or below the hero: with the hero at y 3 and a radius of
    // 8, at 11 or at -5. Its target keeps the hero's height but takes the zone's middle x.
    return {{x, side == 0 ? heroPos.y + radius : heroPos.y - radius}, target};
}

EnemySubwaveController::Placement EnemySubwaveController::RandomPositionSquare(Vec2 heroPos, float /*angle*/,
                                                                               float radius, bool outside) const {
    const Vec2 centre = m_EnemySubwaveData->m_IsRootHeroPos ? heroPos : ZoneMiddle();
    Vec2 candidate = OnRing(centre, RandomAngle(), radius);
    if (outside) return {candidate, centre};

    const MapControllerGenerate* map = m_CurZone ? m_CurZone->m_MapController.Get() : nullptr;
    const Vec2 minPos = m_CurZone ? m_CurZone->minPos : Vec2{0, 0};
    const Vec2 maxPos = m_CurZone ? m_CurZone->maxPos : Vec2{0, 0};
    const bool defense = RunField::State().m_GameplayType == PlayType::Defense;
    constexpr int kRedraws = 10;
    // The pull towards the inside comes before the distance check, because it can bring a point
    // closer to the hero. After ten redraws the eleventh candidate is taken however near it is, so
    // the loop ends even in a cramped zone.
    for (int redraw = 0;; ++redraw) {
        if (map && map->m_LimitX) {
            if (candidate.x < minPos.x) {
                // A point beyond the wall lands a little inside it: with the wall at -10, an x of
                // -12 becomes something from -9.9 to -9.
                candidate.x = minPos.x + Random::Range(0.1f, 1.0f);
            } else if (candidate.x > maxPos.x) {
                candidate.x = maxPos.x - Random::Range(0.1f, 1.0f);
            }
        }
        if (map && map->m_LimitY) {
            if (candidate.y < minPos.y) {
                candidate.y = minPos.y + Random::Range(0.1f, 1.0f);
            } else if (candidate.y > maxPos.y) {
                candidate.y = maxPos.y - Random::Range(0.1f, 1.0f);
            }
        }
        // The distance is squared, so 25 means more than 5 units from the hero. Defense takes the
        // first candidate at any distance.
        if (defense || SqrDistance(candidate, heroPos) > 25 || redraw == kRedraws) break;
        candidate = OnRing(centre, RandomAngle(), radius);
    }
    return {candidate, centre};
}
