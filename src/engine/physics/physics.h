#pragma once

#include <climits>
#include <limits>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"

// False when the ray met nothing.
struct RayHit {
    Ref<Collider> collider;
    Vec2 point{0, 0};
    Vec2 normal{0, 0};
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

// Questions about the colliders in play. They see triggers and solids alike, each where it is at this moment, even if
// it was moved or spawned earlier in the frame. Answers come nearest first, so a cap keeps the nearest.
namespace Physics {

inline constexpr float kGravity = -9.81f;
inline constexpr int kVelocityIterations = 8;
inline constexpr int kPositionIterations = 3;
inline constexpr float kEndless = std::numeric_limits<float>::infinity();

using Colliders = std::vector<Ref<Collider>>;

Colliders OverlapCircle(Vec2 center, float radius, LayerMask layers, int most = INT_MAX);
Colliders OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask layers, int most = INT_MAX);
// What the collider overlaps, other than itself; nothing while it is out of play.
Colliders Overlap(const Collider& collider, LayerMask layers, int most = INT_MAX);
// The first of OverlapCircle, without making a list.
Ref<Collider> NearestInCircle(Vec2 center, float radius, LayerMask layers);

// A collider that the ray starts in is hit at distance 0.
RayHit Raycast(Vec2 origin, Vec2 direction, float length = kEndless, LayerMask layers = LayerMask::All());
std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float length, LayerMask layers, int most = INT_MAX);

// Where the node is drawn this frame. Whatever follows a body on screen, the camera above all, should follow this:
// the node itself only moves once a step.
Vec2 DrawnPosition(const Node& node);

// The game declares its one matrix by defining a static object of this type. Without one, all layers meet.
struct MatrixRegistrar {
    explicit MatrixRegistrar(const LayerMatrix& matrix);
};
LayerMatrix Matrix();

}  // namespace Physics
