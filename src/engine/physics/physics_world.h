#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/contacts.h"

class b2World;

// Runs the physics step; only this folder uses it. Bodies and colliders hold the truth. Each step copies what changed
// to Box2D, lets it resolve the solids, copies the result back, finds the triggers, and then tells the game.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    PhysicsWorld();
    ~PhysicsWorld();

    void Add(Body& body);
    void Remove(Body& body);
    ColliderIndex& Index() { return m_Index; }
    Contacts& GetContacts() { return m_Contacts; }
    // Box2D's copy of the solids, for measuring against; the call comes each step once the copy is up to date, just
    // before Box2D moves it.
    const b2World& Solids() const;
    void BeforeSolving(std::function<void()> call) { m_BeforeSolving = std::move(call); }

private:
    class Solver;

    void Step();

    const LayerMatrix m_Matrix;
    std::vector<Body*> m_Bodies;
    ColliderIndex m_Index;
    Contacts m_Contacts;
    std::unique_ptr<Solver> m_Solver;
    std::function<void()> m_BeforeSolving;
};
