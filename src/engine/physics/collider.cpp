/*
 * Gives solid colliders a matching Box2D fixture and keeps track of what each collider belongs to.
 * Changes around a collider only raise m_LookAround and unsettle its index entry; at the next
 * Reconcile, Rebind finds body, layer and hooks again, and PushFixture then builds or replaces the
 * fixture if needed. Rebind has to come first, because the fixture is attached to that body and
 * carries that layer and those hooks. Triggers hold no fixture, so the index can leave them
 * settled.
 */
#include "engine/physics/collider.h"

#include "engine/core/services.h"
#include "engine/physics/box2d_types.h"
#include "engine/physics/physics_world.h"

namespace {

// Rounding makes a shape jitter against its body by less than this; that is no reason to rebuild it.
constexpr float kTolerance = 2e-3f;

bool AreAlike(const Shape& a, const Shape& b) {
    // Centres 0.001 apart pass and 0.003 apart do not. Axes are compared by their cross product,
    // so a box turned by half a circle counts as the same, and a circle's axis does not matter.
    return SqrDistance(a.center, b.center) + SqrDistance(a.halfSize, b.halfSize) < kTolerance * kTolerance &&
           std::abs(a.radius - b.radius) < kTolerance && (a.IsCircle() || std::abs(Cross(a.axis, b.axis)) < kTolerance);
}

HookSet HooksOn(const Node& node) {
    HookSet heard = 0;
    for (const auto& component : node.Components()) {
        for (const Hook hook : {Hook::Trigger, Hook::TriggerStay, Hook::Collision, Hook::CollisionStay}) {
            if (component->Overrides(hook)) heard |= HookBit(hook);
        }
    }
    return heard;
}

}  // namespace

void Collider::Ignore(Collider& other, bool ignore) {
    if (Ignores(other) == ignore) return;
    // Only one side keeps the note: a wall need not list every enemy that may pass it.
    std::erase_if(m_Ignored, [&](const Ref<Collider>& old) { return !old || old == &other; });
    std::erase(other.m_Ignored, this);
    if (ignore) m_Ignored.emplace_back(other);
    // The fixture's filter records whether the list has entries, so it must be made again.
    DestroyFixture();
}

bool Collider::Ignores(const Collider& other) const {
    const auto lists = [](const Collider& keeper, const Collider& listed) {
        return std::ranges::any_of(keeper.m_Ignored, [&](const Ref<Collider>& one) { return one == &listed; });
    };
    return lists(*this, other) || lists(other, *this);
}

void Collider::SetTrigger(bool trigger) {
    // Reconcile passes over settled triggers, so one that turns solid would otherwise get no
    // fixture.
    if (std::exchange(m_IsTrigger, trigger) != trigger) Unsettle();
}

void Collider::Unsettle() const {
    if (PhysicsWorld* world = Services::Find<PhysicsWorld>(); world && m_Serial) world->Index().Unsettle(*this);
}

void Collider::OnSurroundingsChanged() {
    m_LookAround = true;
    Unsettle();
}

void Collider::OnEnable() {
    m_LookAround = true;
    // Before Add, which files the collider under the layer found here.
    Rebind();
    PhysicsWorld::Get().Index().Add(*this);
}

void Collider::OnDisable() {
    DestroyFixture();
    // Needs the serial to find the entry, so the serial is zeroed afterwards.
    Unsettle();
    m_Serial = 0;
}

void Collider::OnDestroy() {
    if (PhysicsWorld* world = Services::Find<PhysicsWorld>()) world->GetContacts().EndAllOf(*this);
}

// Changes whenever the layer does, or the nodes up to the body, or their components.
size_t Collider::Surroundings() const {
    const Body* body = m_Body.Get();
    size_t hash = GetNode().Layer() + 1;
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        hash = (hash * 31 + reinterpret_cast<uintptr_t>(node)) * 31 + node->Components().size();
        // The complement tells a walk that stopped at the body from one that ran to the root over
        // the same nodes.
        if (body && node == &body->GetNode()) return ~hash;
    }
    return hash;
}

void Collider::Rebind() {
    if (!std::exchange(m_LookAround, false) || m_Surroundings == Surroundings()) return;
    // While m_Body is still the old body, whose mass has to be restored.
    DestroyFixture();
    m_Body = GetNode().GetInParents<Body>();
    m_Layer = Clamp(GetNode().Layer(), 0, kLayerCount - 1);
    m_Heard = HooksOn(GetNode()) | (m_Body ? HooksOn(m_Body->GetNode()) : 0);
    // Worked out again, because the walk ends at the body and that may have just changed.
    m_Surroundings = Surroundings();
}

void Collider::DestroyFixture() {
    if (!m_Fixture) return;
    m_Fixture->GetBody()->DestroyFixture(std::exchange(m_Fixture, nullptr));
    // Box2D has just worked the mass out anew, from a density that we do not use.
    if (Body* body = m_Body.Get(); body && body->m_Twin) body->PushMass();
}

void Collider::PushFixture(b2Body& ground) {
    if (m_IsTrigger) return DestroyFixture();
    Body* body = m_Body.Get();
    // Without a body the shape goes on the shared ground. A body without a twin is out of the
    // simulation, so its collider gets no fixture.
    b2Body* holder = body ? body->m_Twin : &ground;
    Shape shape = WorldShape();
    if (!holder || shape.IsEmpty()) return DestroyFixture();

    // In the holder's own space a collider that travels with its body stays the same: body at (5,
    // 0) and shape at (6, 0) give (1, 0), as do (9, 0) and (10, 0) without rotation. So movement
    // alone rebuilds nothing.
    shape.center = FromBox2d(holder->GetLocalPoint(ToBox2d(shape.center)));
    shape.axis = FromBox2d(holder->GetLocalVector(ToBox2d(shape.axis)));
    if (m_Fixture && AreAlike(shape, m_FixtureShape) && m_FixtureBounce == m_Bounce && m_FixtureFriction == m_Friction)
        return;

    DestroyFixture();
    m_FixtureShape = shape;
    m_FixtureBounce = m_Bounce;
    m_FixtureFriction = m_Friction;
    m_Fixture = VisitAsBox2d(shape, [&](const b2Shape& geometry) {
        b2FixtureDef definition;
        definition.shape = &geometry;
        definition.friction = m_Friction;
        definition.restitution = m_Bounce;
        definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
        definition.filter = ToBox2d(FixtureNote{.layer = m_Layer, .heard = m_Heard, .ignoresSome = !m_Ignored.empty()});
        return holder->CreateFixture(&definition);
    });
    if (body) {
        // Radius of gyration of a solid disc or box. Half sizes 1.5 and 2 give 2.5 / 1.73, about
        // 1.44. With several solids on one body, the one built last decides.
        body->m_Radius = shape.IsCircle() ? shape.radius / std::sqrt(2.0f) : Length(shape.halfSize) / std::sqrt(3.0f);
        body->PushMass();
        holder->SetAwake(true);
    }
}
