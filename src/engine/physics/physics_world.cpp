#include "engine/physics/physics_world.h"

#include <algorithm>
#include <iterator>

#include "engine/core/prefetch.h"
#include "engine/core/services.h"
#include "engine/physics/box2d_types.h"
#include "engine/physics/physics.h"
#include "engine/render/draw_offsets.h"
#include "engine/scene/world.h"

namespace {

// How far ahead a loop over bodies asks for their memory.
constexpr size_t kBodiesAhead = 8;

// The links of Box2D's list of contacts, which it keeps to itself.
struct ContactLinks : b2Contact {
    static constexpr b2Contact* b2Contact::* kPrevious = &ContactLinks::m_prev;
    static constexpr b2Contact* b2Contact::* kNext = &ContactLinks::m_next;
};

}  // namespace

// Box2D's world, and our answers to its questions.
class PhysicsWorld::Solver final : b2ContactListener, b2ContactFilter {
public:
    explicit Solver(PhysicsWorld& owner) : m_Owner(owner) {
        m_World.SetContactListener(this);
        m_World.SetContactFilter(this);
        const b2BodyDef still;
        m_Ground = m_World.CreateBody(&still);
    }

    b2World& GetWorld() { return m_World; }
    // Carries the solids that have no body.
    b2Body& Ground() { return *m_Ground; }

    void Step() {
        if (m_Owner.m_BeforeSolving) m_Owner.m_BeforeSolving();
        // Box2D's first walk over its contacts goes down their list, one trip to memory after another, and the
        // game's frame since the last step has pushed them out of the cache: asked for all at once, they come
        // together. A contact that does not start a cache line ends in one more.
        for (const b2Contact* contact : m_Contacts) Prefetch(contact, sizeof(b2Contact) + 63);
        m_World.Step(Time::FixedDelta(), Physics::kVelocityIterations, Physics::kPositionIterations);
        // Where they lie, noted while they are close at hand. Some will be gone by the next step, and asking for the
        // memory of one that is gone is harmless.
        m_Contacts.clear();
        for (b2Contact* contact = m_World.GetContactList(); contact; contact = contact->GetNext()) {
            m_Contacts.push_back(contact);
        }
        KeepInOrderOfMemory();
        if (!m_AnyoneHearsStay) return;
        for (b2Contact* contact = m_World.GetContactList(); contact; contact = contact->GetNext()) {
            if (contact->IsTouching()) Note(Contacts::Change::Stay, *contact, Hook::CollisionStay);
        }
    }

private:
    // Box2D walks its list of contacts several times a step, once more for each time of impact, and a list in the order
    // of their memory is one that the cache can read ahead of the walk. Contacts begun since the last step are at the
    // head and the rest are still in order: those are merged into the rest, and the head itself stays first, as Box2D
    // holds it.
    void KeepInOrderOfMemory() {
        if (m_Contacts.size() < 3) return;
        // From here on they are in order.
        size_t ordered = m_Contacts.size() - 1;
        while (ordered > 1 && m_Contacts[ordered - 1] < m_Contacts[ordered]) --ordered;
        if (ordered == 1) return;
        std::sort(m_Contacts.begin() + 1, m_Contacts.begin() + static_cast<ptrdiff_t>(ordered));
        m_Merged.clear();
        m_Merged.push_back(m_Contacts.front());
        std::merge(m_Contacts.begin() + 1, m_Contacts.begin() + static_cast<ptrdiff_t>(ordered),
                   m_Contacts.begin() + static_cast<ptrdiff_t>(ordered), m_Contacts.end(),
                   std::back_inserter(m_Merged));
        m_Contacts.swap(m_Merged);
        for (size_t i = 0; i + 1 < m_Contacts.size(); ++i) {
            m_Contacts[i]->*ContactLinks::kNext = m_Contacts[i + 1];
            m_Contacts[i + 1]->*ContactLinks::kPrevious = m_Contacts[i];
        }
        m_Contacts.back()->*ContactLinks::kNext = nullptr;
    }

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
        const FixtureNote a = NoteOf(*fixtureA);
        const FixtureNote b = NoteOf(*fixtureB);
        if (!m_Owner.m_Matrix.MetBy(a.layer).Has(b.layer)) return false;
        if ((a.ignoresSome || b.ignoresSome) && ColliderOf(*fixtureA).Ignores(ColliderOf(*fixtureB))) return false;
        // A pair that never becomes a contact has no stay to tell.
        m_AnyoneHearsStay |= ((a.heard | b.heard) & HookBit(Hook::CollisionStay)) != 0;
        return true;
    }

    void BeginContact(b2Contact* contact) override { Note(Contacts::Change::Enter, *contact, Hook::Collision); }
    void EndContact(b2Contact* contact) override { Note(Contacts::Change::Exit, *contact, Hook::Collision); }

    void Note(Contacts::Change change, b2Contact& contact, Hook hook) {
        if (!((NoteOf(*contact.GetFixtureA()).heard | NoteOf(*contact.GetFixtureB()).heard) & HookBit(hook))) return;
        Collider& a = ColliderOf(*contact.GetFixtureA());
        Collider& b = ColliderOf(*contact.GetFixtureB());
        if (change == Contacts::Change::Exit) return m_Owner.m_Contacts.NoteSolid(change, a, b);
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        m_Owner.m_Contacts.NoteSolid(change, a, b, FromBox2d(manifold.normal), FromBox2d(manifold.points[0]));
    }

    PhysicsWorld& m_Owner;
    b2World m_World{b2Vec2(0, Physics::kGravity)};
    b2Body* m_Ground;
    bool m_AnyoneHearsStay = false;
    std::vector<b2Contact*> m_Contacts;
    std::vector<b2Contact*> m_Merged;
};

PhysicsWorld& PhysicsWorld::Get() {
    return Services::Get<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld() : m_Matrix(Physics::Matrix()), m_Solver(std::make_unique<Solver>(*this)) {
    World::AddSystem(Phase::Physics, [this] { Step(); });
    DrawOffsets::SetSource([this] {
        for (const Body* body : m_Bodies) {
            if (body->LastTravel() != Vec2{0, 0}) DrawOffsets::Add(body->GetNode(), body->DrawOffset());
        }
    });
}

PhysicsWorld::~PhysicsWorld() = default;

const b2World& PhysicsWorld::Solids() const {
    return m_Solver->GetWorld();
}

void PhysicsWorld::Add(Body& body) {
    body.m_Slot = static_cast<int>(m_Bodies.size());
    m_Bodies.push_back(&body);
}

void PhysicsWorld::Remove(Body& body) {
    m_Bodies[body.m_Slot] = m_Bodies.back();
    m_Bodies.back()->m_Slot = body.m_Slot;
    m_Bodies.pop_back();
}

void PhysicsWorld::Step() {
    const auto prefetchAhead = [&](size_t i) {
        if (i + kBodiesAhead < m_Bodies.size()) Prefetch(m_Bodies[i + kBodiesAhead], sizeof(Body));
        if (i + kBodiesAhead / 2 < m_Bodies.size()) {
            const Body& ahead = *m_Bodies[i + kBodiesAhead / 2];
            Prefetch(&ahead.GetNode(), 192);
            if (ahead.m_Twin) Prefetch(ahead.m_Twin, sizeof(b2Body));
        }
    };
    for (size_t i = 0; i < m_Bodies.size(); ++i) {
        prefetchAhead(i);
        m_Bodies[i]->Push(m_Solver->GetWorld());
    }
    m_Index.Reconcile(m_Solver->Ground());
    m_Solver->Step();
    for (size_t i = 0; i < m_Bodies.size(); ++i) {
        prefetchAhead(i);
        if (i + kBodiesAhead / 4 < m_Bodies.size()) m_Bodies[i + kBodiesAhead / 4]->GetNode().PrefetchMove();
        m_Bodies[i]->Pull();
    }

    m_Index.Measure(m_Matrix);
    m_Contacts.FindTriggers(m_Index, m_Matrix);
    m_Contacts.Deliver();
}
