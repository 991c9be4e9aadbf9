#include "playtest/autoplay/steering.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr int kWays = 16;
// Moments ahead at which a way is judged, in seconds, and how much each counts.
constexpr std::array<std::pair<float, float>, 3> kLookAhead = {{{0.2f, 1}, {0.45f, 0.7f}, {0.8f, 0.4f}}};
// Room kept between the hero's edge and that of what would hurt it. A boss hits hard and lunges: it gets a wide berth.
constexpr float kEnemyRoom = 0.9f;
constexpr float kBossRoom = 1.5f;
constexpr float kBulletRoom = 0.45f;
constexpr float kTrapRoom = 0.3f;
// Enemies nearer than this push the choice away from the crowd, beyond touching range.
constexpr float kCrowdRange = 5;
constexpr float kPostRoom = 0.5f;
constexpr float kWallRoom = 1;
// With a boss in the field and nothing to fetch, the hero circles it this far from its middle: well within the reach
// of the weapons that aim, and outside that of its touch.
constexpr float kBossStandoff = 4;
// A pickup farther than this is not worth the walk.
constexpr float kGoalRange = 14;
constexpr float kStandingCost = 0.6f;
// A way is blocked when the hero made less than this share of its speed along it.
constexpr float kBlockedShare = 0.3f;
constexpr float kBlockedCheck = 0.4f;
constexpr float kBlockedMemory = 1.2f;
// A pickup that the hero, close by, gets no nearer to for this long while the walls' margin stands in the way lies out
// of its reach: the pickups round it are left alone for a while.
constexpr float kGoalPatience = 8;
constexpr float kGoalProgress = 0.3f;
constexpr float kGivenUpReach = 1.5f;
constexpr float kGivenUpMemory = 15;
constexpr float kGoalClose = 2.5f;
// Room kept between the hero's hit box and a hole.
constexpr float kHoleRoom = 0.3f;

float Square(float value) {
    return value * value;
}

// How much a kind of pickup is worth to the bot now.
float Worth(const Field& field, ItemDropType type) {
    switch (type) {
        case ItemDropType::Meat:
            return field.health < 0.7f ? 6 * (1 - field.health) : 0;  // saved for when it heals
        case ItemDropType::Chest:
        case ItemDropType::Magnet:
            return 3;
        case ItemDropType::Bomb:
            return field.enemies.size() > 12 ? 3 : 0.5f;
        case ItemDropType::GoldChest:
        case ItemDropType::ItemReward:
            return 2;
        case ItemDropType::Gold:
        case ItemDropType::GoldMagnet:
            return 0.6f;
        default:
            return 1;
    }
}

float NearestEnemyGap(const Field& field, Vec2 point) {
    float nearest = 1e9f;
    for (const FieldBody& enemy : field.enemies) {
        nearest = std::min(nearest, Distance(enemy.position, point) - enemy.radius);
    }
    return nearest;
}

// How far the hero's hit box would stand clear of a hole with the hero at `point`, along the axis where it is clearest;
// below 0 once it overlaps the hole.
float HoleGap(const Field& field, Vec2 point, const Rect& hole) {
    const Rect box{point + field.heroHitBox.min, point + field.heroHitBox.max};
    return std::max({hole.min.x - box.max.x, box.min.x - hole.max.x, hole.min.y - box.max.y, box.min.y - hole.max.y});
}

bool NearAHole(const Field& field, Vec2 point) {
    return std::ranges::any_of(field.holes, [&](const Rect& hole) { return HoleGap(field, point, hole) < kHoleRoom; });
}

// How far a point stands inside the margin of the walls or of the arena; 0 when it keeps its room.
float WallOvershoot(const Field& field, Vec2 point) {
    const float arena = field.arena ? field.arena->Overshoot(point, kWallRoom) : 0;
    if (!field.walls) return arena;
    const Rect inner{field.walls->min + Vec2{kWallRoom, kWallRoom}, field.walls->max - Vec2{kWallRoom, kWallRoom}};
    const float x = std::max({inner.min.x - point.x, point.x - inner.max.x, 0.0f});
    const float y = std::max({inner.min.y - point.y, point.y - inner.max.y, 0.0f});
    return x + y + arena;
}

// Whether the walls' margin stands in the way to a point: the farthest look ahead along it lies inside the margin.
bool HeldOffByTheWalls(const Field& field, Vec2 point) {
    if (!field.walls) return false;
    const Vec2 toward = point - field.hero;
    if (Length(toward) < 1e-3f) return false;
    const Vec2 ahead = field.hero + Normalized(toward) * std::max(field.heroSpeed, 1.0f) * kLookAhead.back().first;
    const Rect inner{field.walls->min + Vec2{kWallRoom, kWallRoom}, field.walls->max - Vec2{kWallRoom, kWallRoom}};
    return !inner.Contains(ahead);
}

// The way back from the edge of the walls or the arena.
Vec2 Inward(const Field& field) {
    Vec2 middle = field.hero;
    if (field.arena) {
        middle = field.arena->centre;
    } else if (field.walls) {
        middle = field.walls->Center();
    }
    const Vec2 inward = middle - field.hero;
    return Length(inward) > 1e-3f ? Normalized(inward) : Vec2{0, 0};
}

const FieldBody* NearestBoss(const Field& field) {
    const FieldBody* nearest = nullptr;
    for (const FieldBody& enemy : field.enemies) {
        if (enemy.boss && (!nearest || Distance(enemy.position, field.hero) < Distance(nearest->position, field.hero)))
            nearest = &enemy;
    }
    return nearest;
}

// Round the boss at the standoff, closing in or backing off along the way; none when the hero stands on it.
Vec2 RoundBoss(const Field& field, const FieldBody& boss, Vec2 heading) {
    const Vec2 toward = boss.position - field.hero;
    const float distance = Length(toward);
    if (distance < 1e-3f) return {0, 0};
    const Vec2 inward = toward / distance;
    Vec2 round{-inward.y, inward.x};
    if (Dot(round, heading) < 0) round = round * -1.0f;  // keeps the way it already goes round
    const float closing = std::clamp((distance - kBossStandoff) / 2, -1.0f, 1.0f);
    return Normalized(round + inward * (2 * closing));
}

}  // namespace

const FieldPickup* Steering::PickGoal(const Field& field) const {
    const FieldPickup* best = nullptr;
    float bestScore = 0;
    for (const FieldPickup& pickup : field.pickups) {
        const float distance = Distance(pickup.position, field.hero);
        if (distance > kGoalRange || WallOvershoot(field, pickup.position) > 0) continue;
        if (NearAHole(field, pickup.position) || GaveUpOn(pickup.position)) continue;
        // Gems in the middle of a pack wait until the pack has thinned.
        if (NearestEnemyGap(field, pickup.position) < kEnemyRoom + field.heroRadius && field.health < 0.9f) continue;
        const float score = Worth(field, pickup.type) / (1 + distance);
        if (score > bestScore) {
            best = &pickup;
            bestScore = score;
        }
    }
    return best;
}

float Steering::Danger(const Field& field, Vec2 direction) const {
    const float speed = std::max(field.heroSpeed, 1.0f);
    float danger = 0;
    for (const auto& [ahead, weight] : kLookAhead) {
        const Vec2 point = field.hero + direction * speed * ahead;
        danger += 8 * weight * WallOvershoot(field, point);
        for (const FieldBody& enemy : field.enemies) {
            const float gap =
                Distance(point, enemy.position + enemy.velocity * ahead) - enemy.radius - field.heroRadius;
            const float room = enemy.boss ? kBossRoom : kEnemyRoom;
            if (gap < room) danger += weight * Square(room - gap) * (gap < 0 ? 4 : 1) * (enemy.boss ? 2.0f : 1.0f);
        }
        for (const FieldBody& bullet : field.bullets) {
            const float gap =
                Distance(point, bullet.position + bullet.velocity * ahead) - bullet.radius - field.heroRadius;
            if (gap < kBulletRoom) danger += 6 * weight * Square(kBulletRoom - gap) / Square(kBulletRoom);
        }
        for (const FieldBody& post : field.posts) {
            const float gap = Distance(point, post.position) - post.radius - field.heroRadius;
            if (gap < kPostRoom) danger += 4 * weight * Square(kPostRoom - gap);
        }
        for (const FieldBody& trap : field.traps) {
            const float gap = Distance(point, trap.position) - trap.radius - field.heroRadius;
            if (gap < kTrapRoom) danger += 4 * weight * Square(kTrapRoom - gap);
        }
        for (const Rect& hole : field.holes) {
            const float gap = HoleGap(field, point, hole);
            if (gap < kHoleRoom) danger += 10 * weight * (kHoleRoom - gap);
        }
        for (const FieldBody& obstacle : field.obstacles) {
            const float gap = Distance(point, obstacle.position) - obstacle.radius - field.heroRadius;
            if (gap < 0.1f) danger += weight * (0.1f - gap);
        }
    }
    if (direction == Vec2{0, 0}) return danger;
    for (const FieldBody& enemy : field.enemies) {
        const Vec2 away = field.hero - enemy.position;
        const float distance = Length(away);
        if (distance > 1e-3f && distance < kCrowdRange) danger -= 0.15f * Dot(direction, away / distance) / distance;
    }
    return danger;
}

float Steering::Gain(const Field& field, Vec2 direction, const FieldPickup* goal) const {
    if (direction == Vec2{0, 0}) return -kStandingCost;
    float gain = 0.3f * Dot(direction, m_Heading);
    if (m_BlockedFor > 0 && Dot(direction, m_Blocked) > 0.7f) gain -= 2;
    if (goal) {
        const Vec2 toward = goal->position - field.hero;
        if (Length(toward) > 1e-3f) gain += Dot(direction, Normalized(toward));
        return gain;
    }
    // With nothing to fetch, keep a boss within reach, or circle slowly round the field; back towards the middle of
    // a walled map.
    const FieldBody* boss = NearestBoss(field);
    Vec2 wander = boss ? RoundBoss(field, *boss, m_Heading) : FromAngle(m_Clock * 12);
    if (WallOvershoot(field, field.hero + wander * 3.0f) > 0) {
        const Vec2 turned = wander + Inward(field) * 2.0f;
        if (Length(turned) > 1e-3f) wander = Normalized(turned);
    }
    return gain + 0.5f * Dot(direction, wander);
}

void Steering::NoteProgress(const Field& field, float frameSeconds) {
    m_Clock += frameSeconds;
    m_BlockedFor = std::max(0.0f, m_BlockedFor - frameSeconds);
    const float step = Distance(field.hero, std::exchange(m_LastHero, field.hero));
    if (m_Heading == Vec2{0, 0}) return;
    m_PushedFor += frameSeconds;
    m_Moved += step;
    if (m_PushedFor < kBlockedCheck) return;
    if (m_Moved < kBlockedShare * std::max(field.heroSpeed, 1.0f) * m_PushedFor) {
        m_Blocked = m_Heading;
        m_BlockedFor = kBlockedMemory;
    }
    m_PushedFor = m_Moved = 0;
}

bool Steering::GaveUpOn(Vec2 place) const {
    return std::ranges::any_of(m_GivenUp,
                               [&](const GivenUp& given) { return Distance(given.place, place) < kGivenUpReach; });
}

void Steering::NoteGoal(const Field& field, const FieldPickup* goal, float frameSeconds) {
    for (GivenUp& given : m_GivenUp) given.left -= frameSeconds;
    std::erase_if(m_GivenUp, [](const GivenUp& given) { return given.left <= 0; });
    if (!goal) return m_Goal.reset();
    const float distance = Distance(goal->position, field.hero);
    if (!m_Goal || Distance(*m_Goal, goal->position) >= kGivenUpReach) {
        m_Goal = m_GoalAt = goal->position;
        m_GoalNearest = distance;
        m_GoalStalled = 0;
        return;
    }
    // A pickup beside the one fetched, as in a heap of gems, goes on the same walk, measured from where it lies.
    if (std::exchange(m_GoalAt, goal->position) != goal->position) m_GoalNearest = distance;
    if (distance < m_GoalNearest - kGoalProgress) {
        m_GoalNearest = distance;
        m_GoalStalled = 0;
        return;
    }
    // Only the time spent close by with the walls in the way counts: a pickup that danger keeps the hero away from is
    // not out of its reach.
    if (distance < kGoalClose && HeldOffByTheWalls(field, goal->position)) m_GoalStalled += frameSeconds;
    if (m_GoalStalled < kGoalPatience) return;
    m_GivenUp.push_back({.place = *m_Goal, .left = kGivenUpMemory});
    m_Goal.reset();
}

Vec2 Steering::Choose(const Field& field, float frameSeconds) {
    NoteProgress(field, frameSeconds);
    const FieldPickup* goal = PickGoal(field);
    NoteGoal(field, goal, frameSeconds);
    if (goal && GaveUpOn(goal->position)) goal = PickGoal(field);
    Vec2 best{0, 0};
    float bestScore = Gain(field, best, goal) - Danger(field, best);
    for (int way = 0; way < kWays; ++way) {
        const Vec2 direction = FromAngle(360.0f * static_cast<float>(way) / kWays);
        const float score = Gain(field, direction, goal) - Danger(field, direction);
        if (score > bestScore) {
            best = direction;
            bestScore = score;
        }
    }
    if (Dot(best, m_Heading) < 0.9f) m_PushedFor = m_Moved = 0;
    m_Heading = best;
    return best;
}
