#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

// The bookkeeping behind nodes and components: who the roots are, who gets which frame hook, and who dies when.
// Only the engine uses it.
class SceneGraph {
public:
    static SceneGraph& Get();
    ~SceneGraph();

    const std::vector<Node*>& Roots() const { return m_Roots; }
    void AddRoot(Node& node);
    void RemoveRoot(Node& node);

    void Subscribe(Component& component);
    void Unsubscribe(Component& component);
    // Runs OnStart on the components that have become live for the first time.
    void RunStarts();
    void RunHook(Hook hook);
    // A subscriber that rests keeps its turn but is not called until it wakes.
    void SetResting(Component& component, Hook hook, bool resting);

    void DestroyLater(Node& node, float delay);
    void Destroy(Node& node);
    void Remove(Component& component);
    // Destroys the scene's roots; those kept across scenes too if asked.
    void DestroyScene(bool persistentToo);
    // Carries out the destructions that are due and frees the dead. No game code may be on the stack.
    void Collect();

private:
    struct Doomed {
        Ref<Node> node;
        double due;
    };

    void AddToTickLists(Component& component);
    void Dispose(Node& node);
    void Bury(Node& node);

    std::vector<Node*> m_Roots;
    struct Subscriber {
        Component* component;  // Null where one has left.
        bool resting = false;
    };
    struct TickList {
        std::vector<Subscriber> subscribers;
        size_t firstGap = SIZE_MAX;
        size_t gaps = 0;
    };

    std::array<TickList, kTickHookCount> m_Ticking;
    std::vector<Ref<Component>> m_Unstarted;
    std::vector<Doomed> m_Doomed;
    std::vector<std::unique_ptr<Node>> m_DeadNodes;
    std::vector<std::pair<Ref<Node>, Component*>> m_RemovedComponents;
};
