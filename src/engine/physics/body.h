#pragma once

#include "engine/scene/component.h"

class b2Body;
class b2World;

enum class BodyType {
    Dynamic,    // Moved by its velocity, by forces and by what it runs into.
    Kinematic,  // Moved by its velocity alone; it pushes dynamic bodies.
    Static,
};

enum class Constraints { None, FreezeRotation, FreezeAll };

// Lets physics move a node, together with the colliders on it and below it. Everything can be changed at any time, and
// the node may also be moved directly: the next step starts from wherever it is. The world is seen from above, so by
// default a body neither falls nor turns. Switching it off drops its motion, which suits pools.
class Body : public Component {
public:
    explicit Body(BodyType type = BodyType::Dynamic) : m_Type(type) {}

    float m_Mass = 1;
    float m_Drag = 0;
    float m_AngularDrag = 0.05f;
    float m_GravityScale = 0;
    // For fast things: nothing is skipped between two steps, by solids or by triggers.
    bool m_Continuous = false;

    BodyType Type() const { return m_Type; }
    bool IsStatic() const { return m_Type == BodyType::Static; }
    void SetType(BodyType type);
    void SetConstraints(Constraints constraints);
    // While not simulated the body stands still, keeping its velocity, and its colliders touch nothing.
    bool IsSimulated() const { return m_Simulated; }
    void SetSimulated(bool simulated) { m_Simulated = simulated; }

    // A static or wholly frozen body ignores all of these.
    Vec2 Velocity() const { return m_Velocity; }
    void SetVelocity(Vec2 velocity);
    // Degrees a second, counter-clockwise.
    float AngularVelocity() const { return m_Spin; }
    void SetAngularVelocity(float spin);
    // A force or torque acts during the next step; an impulse changes the velocity at once. Dynamic bodies only.
    void AddForce(Vec2 force);
    void AddTorque(float torque);
    void AddImpulse(Vec2 impulse);
    // Drops all motion and pending forces.
    void Stop();

    // From FixedUpdate: moves the node, and lets drawing glide there instead of jumping.
    void MoveTo(Vec2 position);
    Vec2 LastTravel() const { return m_Position - m_PreviousPosition; }
    // How far from its node the body is drawn, being shown between its last two steps.
    Vec2 DrawOffset() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;
    friend class PhysicsWorld;

    bool IsInPlay() const { return m_Simulated && IsLive(); }
    bool CanMove() const { return !IsStatic() && m_Constraints != Constraints::FreezeAll; }
    bool FeelsForces() const { return m_Type == BodyType::Dynamic && CanMove(); }
    float Mass() const { return std::max(m_Mass, 1e-4f); }

    // Before and after a step.
    void Push(b2World& world);
    void Pull();
    void CreateTwin(b2World& world);
    void DestroyTwin();
    void PushMass();

    BodyType m_Type;
    Constraints m_Constraints = Constraints::FreezeRotation;
    bool m_Simulated = true;
    bool m_Glides = false;
    Vec2 m_Velocity{0, 0};
    float m_Spin = 0;
    Vec2 m_Force{0, 0};
    float m_Torque = 0;

    // Where the last step left the node, and where it took it from.
    Vec2 m_Position{0, 0};
    Vec2 m_PreviousPosition{0, 0};
    float m_Rotation = 0;

    b2Body* m_Twin = nullptr;
    float m_TwinMass = 0;
    // Its radius of gyration, taken from a solid collider: how hard it is to turn.
    float m_Radius = 1;
    int m_Slot = 0;
};
