/*
 * Answers overlap and ray questions by walking the index's entries on the asked layers and testing
 * each collider's present shape. Overlapping and Crossed don't search yet: each returns a function
 * that does so once it is handed a callback. Nearest keeps a single best hit from such a search,
 * while NearestFirst gathers the hits in one shared list, sorts and caps them. The public
 * functions copy what they need out of that list and empty it before they return. The layer matrix
 * plays no part in these searches, which go by the caller's mask alone.
 */
#include "engine/physics/physics.h"

#include "engine/core/services.h"
#include "engine/physics/physics_world.h"

namespace Physics {
namespace {

// Set once, before main.
const LayerMatrix* registeredMatrix = nullptr;

// Equal distances go by age, so that the answer does not depend on how it was sorted.
bool IsNearer(const RayHit& a, const RayHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->InstanceId() < b.collider->InstanceId();
}

// `search` takes a function to call with each hit.
template <class Search>
RayHit Nearest(Search search) {
    RayHit nearest;
    search([&](const RayHit& hit) {
        // An empty `nearest` converts to false, so the first hit is taken before IsNearer could
        // follow a null collider.
        if (!nearest || IsNearer(hit, nearest)) nearest = hit;
    });
    return nearest;
}

// The hits of the last search, whose room is kept for the next: a burst in the middle of a crowd finds dozens.
struct Found {
    std::vector<RayHit> hits;
};

// The result refers to the shared list, so it holds only until the next search clears it.
template <class Search>
std::vector<RayHit>& NearestFirst(Search search, int most) {
    std::vector<RayHit>& hits = Services::Get<Found>().hits;
    hits.clear();
    search([&](const RayHit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, IsNearer);
    // This only ever shrinks the list: 40 hits with `most` 3 leave 3. A negative `most` becomes 0
    // first, as it would otherwise turn into a huge size_t and cap nothing.
    hits.resize(std::min<size_t>(hits.size(), std::max(most, 0)));
    return hits;
}

auto Overlapping(const Shape& shape, LayerMask layers, const Collider* except = nullptr) {
    // Captured by value, since the search runs after this function's parameters are gone.
    return [=](auto found) {
        const Rect bounds = shape.Bounds();
        PhysicsWorld::Get().Index().ForEachOn(layers, [&](Collider& collider) {
            const Shape other = collider.WorldShape();
            if (&collider == except || !bounds.Overlaps(other.Bounds()) || other.IsEmpty()) return;
            // Distance is from centre to centre, not between edges, so a large collider can
            // overlap and still rank behind a small one.
            if (other.Touches(shape)) found({.collider = collider, .distance = Distance(shape.center, other.center)});
        });
    };
}

auto Crossed(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
    return [=, direction = Normalized(direction)](auto found) {
        // Written as a negation so that a NaN length is refused too.
        if (direction == Vec2{0, 0} || !(length > 0)) return;
        PhysicsWorld::Get().Index().ForEachOn(layers, [&](Collider& collider) {
            const Shape shape = collider.WorldShape();
            const auto crossing = shape.IsEmpty() ? std::nullopt : shape.Cast(origin, direction, length);
            if (!crossing) return;
            found({collider, origin + direction * crossing->distance, crossing->normal, crossing->distance});
        });
    };
}

// Empties the hits, which hold on to nothing then.
Colliders CollidersOf(std::vector<RayHit>& hits) {
    Colliders colliders;
    colliders.reserve(hits.size());
    for (const RayHit& hit : hits) colliders.push_back(hit.collider);
    hits.clear();
    return colliders;
}

}  // namespace

Colliders OverlapCircle(Vec2 center, float radius, LayerMask layers, int most) {
    return CollidersOf(NearestFirst(Overlapping(Shape::Circle({}, center, radius), layers), most));
}

Colliders OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask layers, int most) {
    const Shape box = Shape::Box(Affine::From(center, degrees, {1, 1}), {0, 0}, size);
    return CollidersOf(NearestFirst(Overlapping(box, layers), most));
}

Colliders Overlap(const Collider& collider, LayerMask layers, int most) {
    const Shape shape = collider.WorldShape();
    if (!collider.IsInPlay() || shape.IsEmpty()) return {};
    return CollidersOf(NearestFirst(Overlapping(shape, layers, &collider), most));
}

Ref<Collider> NearestInCircle(Vec2 center, float radius, LayerMask layers) {
    return Nearest(Overlapping(Shape::Circle({}, center, radius), layers)).collider;
}

RayHit Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
    return Nearest(Crossed(origin, direction, length, layers));
}

std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float length, LayerMask layers, int most) {
    std::vector<RayHit>& hits = NearestFirst(Crossed(origin, direction, length, layers), most);
    std::vector<RayHit> all = hits;
    hits.clear();
    return all;
}

Vec2 DrawnPosition(const Node& node) {
    // Starts at the node itself. A body that did not travel is passed over, so a moving one
    // further up still counts.
    for (const Node* above = &node; above; above = above->Parent()) {
        const Ref<Body> body = above->Get<Body>();
        if (body && body->LastTravel() != Vec2{0, 0}) return node.Position() + body->DrawOffset();
    }
    return node.Position();
}

MatrixRegistrar::MatrixRegistrar(const LayerMatrix& matrix) {
    // Keeps the address, not a copy, so the matrix must outlive every call to Matrix.
    registeredMatrix = &matrix;
}

LayerMatrix Matrix() {
    if (registeredMatrix) return *registeredMatrix;
    LayerMatrix all;
    for (int layer = 0; layer < kLayerCount; ++layer) all.Meet(layer, LayerMask::All());
    return all;
}

}  // namespace Physics
