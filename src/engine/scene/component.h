#pragma once

#include <array>

#include "engine/async/routine.h"
#include "engine/core/callback.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

class Collider;
struct Collision;

// One behaviour of a node. Subclasses override the hooks they need; an exception from a hook is logged and the frame
// goes on. GetNode() is not available in the constructor: set up in OnCreate.
class Component : public Object {
public:
    Node& GetNode() const { return *m_Node; }

    // Shorthands for the node.
    Vec2 Position() const { return m_Node->Position(); }
    void SetPosition(Vec2 position) { m_Node->SetPosition(position); }
    void SetActive(bool active) { m_Node->SetActive(active); }
    bool IsActive() const { return m_Node->IsActive(); }

    // The component's own switch. It stops the frame hooks, but not routines or contacts.
    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an active node: between OnEnable and OnDisable.
    bool IsLive() const { return m_Live; }
    bool Overrides(Hook hook) const { return m_Hooks & HookBit(hook); }
    // A frame hook with nothing to do may rest: the component keeps its turn among the others, but the hook is not
    // called until it wakes. Switching the component off and on again wakes it.
    void SetHookResting(Hook hook, bool resting);
    // Takes this component off its node, at once.
    void RemoveFromNode();

    // Runs up to its first wait inside this call, and ends when the node is switched off. On an inactive node it does
    // not start.
    RoutineHandle StartRoutine(Routine routine);
    // Stops the routine in `slot`, if any, and starts the new one there.
    void RestartRoutine(RoutineHandle& slot, Routine routine);
    void StopRoutine(RoutineHandle& routine) { std::exchange(routine, {}).Stop(); }
    void StopAllRoutines() { ++m_RoutineEpoch; }

    // Named calls after `delay` game seconds, never within this frame. Unlike routines they still fire while the node
    // is switched off. They are dropped with the component, so they may capture `this`. The name must be a literal.
    void Invoke(std::string_view name, float delay, Action<> call);
    void InvokeRepeating(std::string_view name, float delay, float interval, Action<> call);
    bool IsInvoking(std::string_view name) const;
    void CancelInvoke(std::string_view name);
    void CancelInvokes();

    // Once, inside instantiation, after the template has set every field; also on nodes that start switched off.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first frame hook.
    virtual void OnStart() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnEndOfFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // For layout: a child came, went, changed its place or was switched; the node got another parent. These two run in
    // the middle of the change, also on objects being built, and must not touch the tree.
    virtual void OnChildrenChanged() {}
    virtual void OnReparented(Node::Keep) {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnParticleCollision(Node& /*other*/) {}

private:
    friend class Node;
    friend class SceneGraph;

    // The node's layer, its components or the nodes above it have changed.
    virtual void OnSurroundingsChanged() {}

    void Create();
    void RefreshLive();
    void Dispose();

    Node* m_Node = nullptr;
    std::array<int, kTickHookCount> m_TickSlots{};
    uint32_t m_RoutineEpoch = 0;
    int m_PendingInvokes = 0;
    HookSet m_Hooks = 0;
    bool m_Enabled = true;
    bool m_Live = false;
    bool m_Created = false;
    bool m_Started = false;
    bool m_Disposed = false;

    friend class DelayedCalls;
};

template <class T, class... Args>
T& Node::Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), HooksOf<T>());
    return added;
}

template <class T>
T* Node::FindComponent() const {
    for (const auto& component : m_Components) {
        if (T* found = dynamic_cast<T*>(component.get()); found && component->GetLife().IsAlive()) return found;
    }
    return nullptr;
}

template <class T>
Ref<T> Node::Get() const {
    return FindComponent<T>();
}

template <class T>
T& Node::Require() const {
    return *Get<T>();
}

template <class T>
T& Node::GetOrAdd() {
    T* found = FindComponent<T>();
    return found ? *found : Add<T>();
}

template <class T>
Ref<T> Node::GetInParents() const {
    for (const Node* node = this; node; node = node->m_Parent) {
        if (T* found = node->FindComponent<T>()) return found;
    }
    return {};
}

template <class T>
Ref<T> Node::GetInChildren(Inactive inactive) const {
    if (T* found = FindComponent<T>()) return found;
    for (const Node* child : m_Children) {
        if (inactive == Inactive::Skip && !child->m_ActiveSelf) continue;
        if (const Ref<T> found = child->GetInChildren<T>(inactive)) return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> Node::GetAllInChildren(Inactive inactive) const {
    std::vector<Ref<T>> all;
    ForEachInTree(inactive, [&](const Node& node) {
        for (const auto& component : node.m_Components) {
            if (const Ref<T> found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
    });
    return all;
}

// The nodes without a parent, in no particular order.
const std::vector<Node*>& RootNodes();

// Searches of the whole scene: for set-up, not for every frame.
template <class T>
std::vector<Ref<T>> FindAllOfType(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> all;
    for (const Node* root : RootNodes()) {
        if (inactive == Inactive::Skip && !root->IsActiveSelf()) continue;
        for (const Ref<T>& found : root->GetAllInChildren<T>(inactive)) all.push_back(found);
    }
    return all;
}

template <class T>
Ref<T> FindFirstOfType(Inactive inactive = Inactive::Skip) {
    const std::vector<Ref<T>> all = FindAllOfType<T>(inactive);
    return all.empty() ? Ref<T>() : all.front();
}
