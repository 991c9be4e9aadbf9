#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/shape.h"

class b2Fixture;

// A shape on a node, following its position, rotation and scale, on the node's layer. It belongs to the nearest Body on
// or above the node; without one it stands still, but for being moved by hand. A solid collider blocks other solids; a
// trigger only notices what it overlaps. Contacts go to the components of its node and of its body's node.
//
// Switching it off ends its contacts. Switching it off and on, even within one frame, enters them all afresh.
class Collider : public Component {
public:
    enum Kind { Solid, Trigger };

    Vec2 m_Offset;
    // 0..1: the share of its speed that a solid keeps in a rebound.
    float m_Bounce = 0;
    float m_Friction = 0;

    bool IsTrigger() const { return m_IsTrigger; }
    // Kept behind a setter: the index leaves a trigger that nothing has changed alone from step to step.
    void SetTrigger(bool trigger);
    Ref<Body> GetBody() const { return m_Body; }
    // Where it is right now.
    virtual Shape WorldShape() const = 0;
    Rect Bounds() const { return WorldShape().Bounds(); }
    // Live, and not on a body that is out of the simulation.
    bool IsInPlay() const {
        const Body* body = m_Body.Get();
        return IsLive() && (!body || body->IsInPlay());
    }

    // Shorthands for the node, which is what a contact hook usually asks about.
    bool HasTag(std::string_view tag) const { return GetNode().HasTag(tag); }
    template <class T>
    Ref<T> Get() const {
        return GetNode().Get<T>();
    }

    // The two pass through each other without a word, until told otherwise; also after being switched off and on.
    void Ignore(Collider& other, bool ignore = true);
    bool Ignores(const Collider& other) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    Collider(Kind kind, Vec2 offset) : m_Offset(offset), m_IsTrigger(kind == Trigger) {}

private:
    friend class Body;
    friend class ColliderIndex;
    friend class Contacts;
    friend class PhysicsWorld;

    bool Hears(Hook first, Hook second) const { return m_Heard & (HookBit(first) | HookBit(second)); }
    void OnSurroundingsChanged() override;
    // Tells the index to look at it again at the next step.
    void Unsettle() const;
    size_t Surroundings() const;
    // Finds its body, its layer and its listeners again if anything around it has changed.
    void Rebind();
    // Makes Box2D's copy match. Triggers have none.
    void PushFixture(b2Body& ground);
    void DestroyFixture();

    bool m_IsTrigger;
    Ref<Body> m_Body;
    // Names one spell of being switched on; zero while off.
    uint32_t m_Serial = 0;
    // Where the index keeps it while it is on: the layer whose list holds it, and the place in that list.
    int m_EntryLayer = 0;
    uint32_t m_Entry = 0;
    int m_Layer = 0;
    HookSet m_Heard = 0;
    size_t m_Surroundings = 0;
    // Set when something that Surroundings() covers may have changed: until then there is no need to work it out.
    bool m_LookAround = true;
    b2Fixture* m_Fixture = nullptr;
    // What Box2D's copy was made with, kept here so that checking it costs no trip into Box2D.
    Shape m_FixtureShape;
    float m_FixtureBounce = 0;
    float m_FixtureFriction = 0;
    std::vector<Ref<Collider>> m_Ignored;
};

// Under an uneven scale it stays round, and takes the larger one.
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f, Kind kind = Solid, Vec2 offset = {0, 0})
        : Collider(kind, offset), m_Radius(radius) {}

    Shape WorldShape() const override { return Shape::Circle(GetNode().WorldTransform(), m_Offset, m_Radius); }

    float m_Radius;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}, Kind kind = Solid, Vec2 offset = {0, 0})
        : Collider(kind, offset), m_Size(size) {}

    Shape WorldShape() const override { return Shape::Box(GetNode().WorldTransform(), m_Offset, m_Size); }

    Vec2 m_Size;
};

// Two solids touching, as one of them sees it.
struct Collision {
    Collider& own;
    Collider& other;
    // Away from the other, of unit length. Both are zero in an exit.
    Vec2 normal;
    Vec2 point;
};
