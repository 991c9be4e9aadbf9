#pragma once

#include <functional>
#include <vector>

#include "engine/scene/template.h"

class Pool;

// Marks a node as belonging to a pool.
struct PoolTicket {
    Pool* pool;
    uint32_t uses = 0;  // Tells a delayed return meant for an earlier use.
    bool idle = true;
    bool dropOnReturn = false;  // Its pool was emptied while it was out.
};

struct PoolOptions {
    int prefill = 0;
    int hardLimit = 0;        // 0 lets the pool grow.
    bool persistent = false;  // Kept across scene loads.
};

// Reusable copies of one template. A returned copy is switched off and keeps its fields; taking it switches it on
// again, so OnEnable runs for every use and OnCreate only once.
class Pool {
public:
    // Does nothing when the template has a pool already.
    static void Create(const Template& source, const PoolOptions& options);
    static bool Exists(const Template& source);
    // Null when a hard limit is reached. A template without a pool gets a growing one.
    static Ref<Node> Spawn(const Template& source, Vec2 position, float rotation = 0, Node* parent = nullptr);
    // A second return does nothing. A node that came from no pool is destroyed.
    static void Despawn(Node& node);
    // After `delay` game seconds, unless the node has been returned by then.
    static void Despawn(Node& node, float delay);
    static void DespawnAll(const Template& source);
    // Empties the pools whose copies carry a C: the idle copies go at once, and each copy that is out goes when it
    // comes back. The pools stay, and make new copies as they are asked for.
    template <class C>
    static void Empty() {
        Empty([](const Node& copy) { return copy.Get<C>() != nullptr; });
    }
    static void Empty(const std::function<bool(const Node& copy)>& which);
    // The copies that are out.
    static int SpawnedCount(const Template& source);

    // For the world's loop.
    static void RunDelayedReturns();
    static void DropScenePools();

private:
    Node& AddCopy();
    Ref<Node> TakeIdle();

    const Template* m_Source = nullptr;
    PoolOptions m_Options;
    std::vector<Ref<Node>> m_Copies;
    std::vector<Ref<Node>> m_Idle;
};
