#include "engine/scene/scene_graph.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/prefetch.h"
#include "engine/core/services.h"

namespace {

// How many turns ahead a hook's pass asks for a component's memory, and how much of it: a crowd's hooks read fields
// that lie some hundreds of bytes into their components.
constexpr size_t kAhead = 8;
constexpr size_t kPrefetched = 512;

struct TickHook {
    Hook hook;
    void (Component::*call)();
    // Measured once here rather than at each of the thousands of calls a frame.
    std::string_view name;
};

constexpr TickHook kTickHooks[kTickHookCount] = {
    {Hook::Update, &Component::Update, "Update"},
    {Hook::LateUpdate, &Component::LateUpdate, "LateUpdate"},
    {Hook::FixedUpdate, &Component::FixedUpdate, "FixedUpdate"},
    {Hook::EndOfFrame, &Component::OnEndOfFrame, "OnEndOfFrame"},
};

}  // namespace

SceneGraph& SceneGraph::Get() {
    return Services::Get<SceneGraph>();
}

SceneGraph::~SceneGraph() {
    for (Node* root : m_Roots) delete root;
}

const std::vector<Node*>& RootNodes() {
    return SceneGraph::Get().Roots();
}

void SceneGraph::AddRoot(Node& node) {
    node.m_RootIndex = static_cast<int>(m_Roots.size());
    m_Roots.push_back(&node);
}

void SceneGraph::RemoveRoot(Node& node) {
    if (node.m_RootIndex < 0) return;
    m_Roots[node.m_RootIndex] = m_Roots.back();
    m_Roots.back()->m_RootIndex = node.m_RootIndex;
    m_Roots.pop_back();
    node.m_RootIndex = -1;
}

void SceneGraph::Subscribe(Component& component) {
    if (component.Overrides(Hook::Start) && !component.m_Started) return m_Unstarted.push_back(component);
    component.m_Started = true;
    AddToTickLists(component);
}

void SceneGraph::AddToTickLists(Component& component) {
    for (int i = 0; i < kTickHookCount; ++i) {
        if (!component.Overrides(kTickHooks[i].hook)) continue;
        component.m_TickSlots[i] = static_cast<int>(m_Ticking[i].subscribers.size());
        m_Ticking[i].subscribers.push_back({&component});
    }
}

void SceneGraph::Unsubscribe(Component& component) {
    if (!component.m_Started) return;
    for (int i = 0; i < kTickHookCount; ++i) {
        if (!component.Overrides(kTickHooks[i].hook)) continue;
        TickList& list = m_Ticking[i];
        const auto slot = static_cast<size_t>(component.m_TickSlots[i]);
        list.subscribers[slot].component = nullptr;
        list.firstGap = std::min(list.firstGap, slot);
        ++list.gaps;
    }
}

void SceneGraph::SetResting(Component& component, Hook hook, bool resting) {
    // Only a live component that has started holds a place in the lists.
    const int index = TickIndex(hook);
    if (index < 0 || index >= kTickHookCount || !component.Overrides(hook)) return;
    if (!component.m_Live || !component.m_Started) return;
    m_Ticking[index].subscribers[component.m_TickSlots[index]].resting = resting;
}

void SceneGraph::RunStarts() {
    for (size_t i = 0; i < m_Unstarted.size(); ++i) {
        Component* component = m_Unstarted[i].Get();
        if (!component || !component->m_Live || component->m_Started) continue;
        component->m_Started = true;
        AddToTickLists(*component);
        Guarded(component, "OnStart", [&] { component->OnStart(); });
    }
    m_Unstarted.clear();
}

void SceneGraph::RunHook(Hook hook) {
    RunStarts();
    const int index = TickIndex(hook);
    TickList& list = m_Ticking[index];
    std::vector<Subscriber>& subscribers = list.subscribers;

    // Closing the gaps tells each component after the first one its new place, a trip to memory apiece, so the pass
    // steps over gaps until they are a quarter of the list. Those before the first gap keep their places.
    if (list.gaps > 0 && list.gaps >= subscribers.size() / 4) {
        size_t kept = list.firstGap;
        for (size_t i = kept; i < subscribers.size(); ++i) {
            if (!subscribers[i].component) continue;
            subscribers[i].component->m_TickSlots[index] = static_cast<int>(kept);
            subscribers[kept++] = subscribers[i];
        }
        subscribers.resize(kept);
        list.firstGap = SIZE_MAX;
        list.gaps = 0;
    }

    // Those that join during the pass wait for the next one.
    const TickHook& tick = kTickHooks[index];
    for (size_t i = 0, count = subscribers.size(); i < count; ++i) {
        // The components lie all over memory: asking for them a few turns ahead hides most of the wait.
        if (i + kAhead < count) {
            if (const Subscriber ahead = subscribers[i + kAhead]; ahead.component && !ahead.resting)
                Prefetch(ahead.component, kPrefetched);
        }
        const Subscriber subscriber = subscribers[i];
        if (!subscriber.component || subscriber.resting) continue;
        Component* component = subscriber.component;
        Guarded(component, tick.name, [&] { (component->*tick.call)(); });
    }
}

void SceneGraph::DestroyLater(Node& node, float delay) {
    m_Doomed.push_back({node, Time::Now(Clock::Game) + delay});
}

void SceneGraph::Destroy(Node& node) {
    if (node.m_Dying) return;
    node.m_Dying = true;
    // Everything below is disabled before anything is destroyed, and still has its place in the tree for both.
    node.RefreshActive();
    Dispose(node);
    if (!node.GetLife().IsAlive()) return;  // A hook destroyed an ancestor, which took this node along.
    node.Unlink();
    Bury(node);
    m_DeadNodes.emplace_back(&node);
}

void SceneGraph::Dispose(Node& node) {
    node.m_Dying = true;
    for (size_t i = 0; i < node.m_Components.size(); ++i) node.m_Components[i]->Dispose();
    for (Node* child : std::vector(node.m_Children)) {
        if (child->m_Parent == &node) Dispose(*child);
    }
}

void SceneGraph::Bury(Node& node) {
    node.ForEachInTree(Inactive::Include, [](Node& dead) {
        for (const auto& component : dead.m_Components) component->EndLife();
        dead.EndLife();
    });
}

void SceneGraph::Remove(Component& component) {
    if (component.m_Disposed) return;
    component.Dispose();
    component.EndLife();
    component.m_Node->SurroundingsChanged();
    m_RemovedComponents.emplace_back(component.m_Node, &component);
}

void SceneGraph::DestroyScene(bool persistentToo) {
    std::vector<Ref<Node>> roots(m_Roots.begin(), m_Roots.end());
    std::ranges::sort(roots, {}, [](const Ref<Node>& root) { return root->InstanceId(); });
    for (const Ref<Node>& root : roots) {
        if (root && (persistentToo || !root->m_Persistent)) Destroy(*root);
    }
}

void SceneGraph::Collect() {
    for (size_t i = 0; i < m_Doomed.size(); ++i) {
        const Doomed doomed = m_Doomed[i];
        if (doomed.node && Time::HasReached(Clock::Game, doomed.due)) Destroy(*doomed.node);
    }
    std::erase_if(m_Doomed, [](const Doomed& doomed) { return !doomed.node; });

    for (const auto& [node, component] : m_RemovedComponents) {
        if (!node) continue;
        std::erase_if(node->m_Components, [&](const auto& owned) { return owned.get() == component; });
        node->SurroundingsChanged();
    }
    m_RemovedComponents.clear();
    m_DeadNodes.clear();
}
