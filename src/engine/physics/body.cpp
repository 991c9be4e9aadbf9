/*
 * Keeps a node and its Box2D twin in step. Push carries the node's place and the body's settings,
 * velocity and pending forces into the twin before a step; Pull brings velocity and place back
 * after it. The twin is disposable: changes that it cannot take on are made by destroying it, and
 * the next Push builds another. m_Position and m_Rotation remember what the last exchange left,
 * which is how a node moved by other code is noticed.
 */
#include "engine/physics/body.h"

#include "engine/physics/box2d_types.h"
#include "engine/physics/physics_world.h"

namespace {

bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

void Body::SetType(BodyType type) {
    if (std::exchange(m_Type, type) == type) return;
    // The type is given to the twin only when it is created, so a new one has to be made.
    DestroyTwin();
    if (!CanMove()) Stop();
}

void Body::SetConstraints(Constraints constraints) {
    if (std::exchange(m_Constraints, constraints) == constraints) return;
    DestroyTwin();
    m_Spin = 0;
    if (!CanMove()) Stop();
}

// One value that is not a number would spread to everything that the body touches, so none is let in.
void Body::SetVelocity(Vec2 velocity) {
    if (CanMove() && IsFinite(velocity)) m_Velocity = velocity;
}

void Body::SetAngularVelocity(float spin) {
    if (CanMove() && m_Constraints == Constraints::None && std::isfinite(spin)) m_Spin = spin;
}

void Body::AddForce(Vec2 force) {
    if (FeelsForces() && IsFinite(force)) m_Force += force;
}

void Body::AddTorque(float torque) {
    if (FeelsForces() && std::isfinite(torque)) m_Torque += torque;
}

void Body::AddImpulse(Vec2 impulse) {
    // Mass() has a floor of 1e-4, so a mass of zero does not divide by zero. With mass 2, an
    // impulse of (4, 0) adds (2, 0).
    if (FeelsForces()) SetVelocity(m_Velocity + impulse / Mass());
}

void Body::Stop() {
    m_Velocity = m_Force = {0, 0};
    m_Spin = m_Torque = 0;
}

void Body::MoveTo(Vec2 position) {
    // Glides only if nothing else has moved the node since the last step. The flag is kept with
    // |=, so a second MoveTo before the next step does not cancel it.
    m_Glides |= Position() == m_Position;
    SetPosition(position);
}

Vec2 Body::DrawOffset() const {
    if (m_PreviousPosition == m_Position || !IsInPlay() || Position() != m_Position) return {0, 0};
    // From (0, 0) to (1, 0) at a step fraction of 0.25 this gives (-0.75, 0), so the body is drawn
    // at (0.25, 0).
    return (m_PreviousPosition - m_Position) * (1 - Clamp01(Time::StepFraction()));
}

void Body::OnEnable() {
    m_PreviousPosition = m_Position = Position();
    m_Glides = false;
    PhysicsWorld::Get().Add(*this);
}

void Body::OnDisable() {
    DestroyTwin();
    Stop();
    PhysicsWorld::Get().Remove(*this);
}

void Body::CreateTwin(b2World& world) {
    b2BodyDef definition;
    // A dynamic body under FreezeAll feels no forces and so becomes kinematic: it stands still but
    // still blocks.
    definition.type = IsStatic() ? b2_staticBody : FeelsForces() ? b2_dynamicBody : b2_kinematicBody;
    definition.fixedRotation = m_Constraints != Constraints::None;
    definition.position = ToBox2d(m_Position);
    definition.angle = m_Rotation * kDegToRad;
    m_Twin = world.CreateBody(&definition);
    // Mass() is never zero, so this makes the next Push set the mass.
    m_TwinMass = 0;
}

void Body::DestroyTwin() {
    if (!m_Twin) return;
    // Box2D frees the fixtures along with the body, so their colliders must forget them first.
    for (b2Fixture* fixture = m_Twin->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        ColliderOf(*fixture).m_Fixture = nullptr;
    }
    m_Twin->GetWorld()->DestroyBody(std::exchange(m_Twin, nullptr));
}

void Body::PushMass() {
    m_TwinMass = Mass();
    // The centre of mass is the node itself, wherever the colliders sit. Inertia is mass times
    // radius squared: mass 2 and radius 0.5 give 0.5.
    const b2MassData mass{m_TwinMass, b2Vec2_zero, m_TwinMass * m_Radius * m_Radius};
    m_Twin->SetMassData(&mass);
}

void Body::Push(b2World& world) {
    const Vec2 position = Position();
    const float rotation = GetNode().Rotation();
    if (!m_Simulated || !IsFinite(position) || !std::isfinite(rotation)) {
        m_PreviousPosition = m_Position = position;
        return DestroyTwin();
    }

    const bool moved = position != m_Position || rotation != m_Rotation;
    // Reads the old m_Position, so it has to come before the next line. Without a glide both
    // become equal, and DrawOffset is zero.
    m_PreviousPosition = std::exchange(m_Glides, false) ? m_Position : position;
    m_Position = position;
    m_Rotation = rotation;
    if (!m_Twin) {
        CreateTwin(world);
    } else if (moved) {
        m_Twin->SetTransform(ToBox2d(position), rotation * kDegToRad);
        // SetTransform does not wake a sleeping body, which would then ignore its new
        // surroundings.
        m_Twin->SetAwake(true);
    }

    if (m_TwinMass != Mass()) PushMass();
    m_Twin->SetLinearDamping(m_Drag);
    m_Twin->SetAngularDamping(m_AngularDrag);
    m_Twin->SetBullet(m_Continuous);
    m_Twin->SetLinearVelocity(ToBox2d(m_Velocity));
    m_Twin->SetAngularVelocity(m_Spin * kDegToRad);
    if (m_Twin->GetGravityScale() != m_GravityScale) {
        m_Twin->SetGravityScale(m_GravityScale);
        m_Twin->SetAwake(true);
    }
    // Taken out as it is applied, so a force acts for one step only.
    if (m_Force != Vec2{0, 0}) m_Twin->ApplyForceToCenter(ToBox2d(std::exchange(m_Force, {0, 0})), true);
    if (m_Torque != 0) m_Twin->ApplyTorque(std::exchange(m_Torque, 0), true);
}

void Body::Pull() {
    if (!m_Twin) return;
    m_Velocity = FromBox2d(m_Twin->GetLinearVelocity());
    m_Spin = m_Twin->GetAngularVelocity() * kRadToDeg;
    if (!m_Twin->IsAwake()) return;

    // Read back, because under a parent the node does not give exactly what it was given.
    if (const Vec2 position = FromBox2d(m_Twin->GetPosition()); position != m_Position) {
        SetPosition(position);
        m_Position = Position();
    }
    // The same product that was given to the twin, so an angle that the step left alone compares
    // equal and the node is not written.
    if (m_Constraints == Constraints::None && m_Twin->GetAngle() != m_Rotation * kDegToRad) {
        GetNode().SetRotation(m_Twin->GetAngle() * kRadToDeg);
        m_Rotation = GetNode().Rotation();
    }
}
