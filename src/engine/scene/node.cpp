/*
 * Builds and rearranges the tree of nodes and carries its on and off state to the components. Each
 * change of parent goes through Unlink and Link, which keep the child lists, the scene's roots and
 * the stale marks of the transforms in step. Activity moves in two passes: PropagateActive settles
 * m_Active down the tree, then DeliverActive lets the components react. Dormant nodes stay
 * inactive until Awaken ends their construction.
 */
#include "engine/scene/node.h"

#include "engine/scene/pool.h"
#include "engine/scene/scene_graph.h"

namespace {

template <class Test>
Ref<Node> FindActive(Test test) {
    Ref<Node> first;
    for (const Node* root : RootNodes()) {
        if (!root->IsActive()) continue;
        root->ForEachInTree(Inactive::Skip, [&](Node& node) {
            // ForEachInTree cannot be stopped, so once a match is held the test is skipped for the
            // rest of this root's tree.
            if (!first && test(node)) first = node;
        });
        if (first) break;
    }
    return first;
}

}  // namespace

Node& Node::Create(std::string_view name, Node* parent) {
    Node& node = *new Node;
    node.m_Name = name;
    node.m_Dormant = parent && parent->m_Dormant;
    node.Link(parent);
    // Settling the flag is enough here: a new node has no components or children to deliver
    // anything to.
    node.PropagateActive();
    return node;
}

Ref<Node> Node::Find(std::string_view name) {
    return FindActive([&](const Node& node) { return node.Name() == name; });
}

Node::Node() = default;

Node::~Node() {
    // This destructor does not unlink, so the list stays unchanged during the loop.
    for (Node* child : m_Children) delete child;
}

std::string Node::Path() const {
    return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void Node::SetLayer(int layer) {
    // Only this node's components are told, because children have layers of their own.
    if (std::exchange(m_Layer, layer) != layer) SurroundingsChanged(false);
}

void Node::SetActive(bool active) {
    if (active == m_ActiveSelf) return;
    m_ActiveSelf = active;
    // The parent hears of the switch even when an inactive ancestor keeps this node's m_Active
    // unchanged.
    if (m_Parent) m_Parent->ChildrenChanged();
    RefreshActive();
}

// Every flag is settled before any hook runs, so that a hook sees the whole tree in its new state.
void Node::RefreshActive() {
    const bool before = m_Active;
    PropagateActive();
    if (m_Active != before) DeliverActive();
}

void Node::PropagateActive() {
    const bool active = m_ActiveSelf && !m_Dormant && !m_Dying && (!m_Parent || m_Parent->m_Active);
    // Descendants depend on this node only through m_Active, so an unchanged value ends the walk.
    // Flipping the switch of a node below an inactive parent stops here.
    if (active == m_Active) return;
    m_Active = active;
    if (!active) {
        for (const auto& component : m_Components) component->StopAllRoutines();
    }
    for (Node* child : m_Children) child->PropagateActive();
}

void Node::DeliverActive() {
    // Goes by index, because a hook may add a component and so reallocate the vector.
    for (size_t i = 0; i < m_Components.size(); ++i) m_Components[i]->RefreshLive();
    for (size_t i = 0; i < m_Children.size();) {
        const uint32_t version = m_ChildrenVersion;
        m_Children[i]->DeliverActive();
        // A hook rearranged the children. Delivering twice does nothing, so start over.
        i = version == m_ChildrenVersion ? i + 1 : 0;
    }
}

void Node::Awaken() {
    // The components are gathered as Refs before any hook runs, so one destroyed by an earlier
    // creation hook is skipped. The dormant flags are cleared across the whole tree first, so that
    // a component added by such a hook gets its own hooks at once in Attach.
    std::vector<Ref<Component>> components;
    ForEachInTree(Inactive::Include, [&](Node& node) {
        node.m_Dormant = false;
        for (const auto& component : node.m_Components) components.emplace_back(component.get());
    });
    PropagateActive();
    for (const Ref<Component>& component : components) {
        if (component) component->Create();
    }
    DeliverActive();
}

void Node::Attach(std::unique_ptr<Component> component, HookSet hooks) {
    Component& added = *m_Components.emplace_back(std::move(component));
    added.m_Node = this;
    added.m_Hooks = hooks;
    // In a dormant tree the component is only stored; Awaken creates it later.
    if (m_Dormant) return;
    SurroundingsChanged();
    added.Create();
    added.RefreshLive();
}

void Node::Destroy(float delay) {
    SceneGraph::Get().DestroyLater(*this, delay);
}

void Node::DestroyNow() {
    SceneGraph::Get().Destroy(*this);
}

void Node::DestroyChildren() {
    for (Node* child : std::vector(m_Children)) child->DestroyNow();
}

void Node::KeepAcrossScenes() {
    SetParent(nullptr);
    m_Persistent = true;
}

Node& Node::Root() {
    return m_Parent ? m_Parent->Root() : *this;
}

Node& Node::AddChild(std::string_view name, Vec2 localPosition) {
    Node& child = Create(name, this);
    child.SetLocalPosition(localPosition);
    return child;
}

Ref<Node> Node::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Node* child : m_Children) {
        // For "Body/Hand" the slash is at 4, so "Body" is compared here and "Hand" is passed down.
        // The first child with a matching name decides: a second "Body" is not tried when the
        // first has no "Hand".
        if (child->m_Name != path.substr(0, slash)) continue;
        return slash == path.npos ? Ref(child) : child->FindChild(path.substr(slash + 1));
    }
    return {};
}

Ref<Node> Node::FindDescendant(std::string_view name) const {
    for (Node* child : m_Children) {
        if (child->m_Name == name) return child;
        // The search goes depth first, so a match deep below the first child wins over the second
        // child itself.
        if (const Ref<Node> found = child->FindDescendant(name)) return found;
    }
    return {};
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

void Node::ChildrenChanged() {
    // Raised before the components are told, so that DeliverActive notices the change and starts
    // its loop over.
    ++m_ChildrenVersion;
    for (const auto& component : m_Components) component->OnChildrenChanged();
}

// Only what is switched on listens: a component that is switched on looks around afresh anyway.
void Node::SurroundingsChanged(bool below) {
    if (!m_Active) return;
    const auto tell = [](const Node& node) {
        for (const auto& component : node.m_Components) component->OnSurroundingsChanged();
    };
    if (below) {
        ForEachInTree(Inactive::Skip, tell);
    } else {
        tell(*this);
    }
}

void Node::Link(Node* parent) {
    m_Parent = parent;
    if (parent) {
        parent->m_Children.push_back(this);
        parent->ChildrenChanged();
    } else {
        SceneGraph::Get().AddRoot(*this);
    }
    // The world transform now depends on another parent, so any cached value is out of date.
    MarkMoved();
}

void Node::Unlink() {
    if (!m_Parent) return SceneGraph::Get().RemoveRoot(*this);
    std::erase(m_Parent->m_Children, this);
    // Must happen while m_Parent is still set. An entry left behind would make the old parent's
    // MarkMoved reach a node that is no longer its child.
    if (std::exchange(m_Listed, false)) m_Parent->ForgetFresh(*this);
    m_Parent->ChildrenChanged();
    m_Parent = nullptr;
}

void Node::SetParent(Node* parent, Keep keep) {
    if (parent == m_Parent || !GetLife().IsAlive()) return;
    // IsWithin counts the node itself, so this refuses both itself and its descendants, which
    // would close a loop in the tree.
    if (parent && parent->IsWithin(*this)) throw std::logic_error(m_Name + " cannot be put below itself");
    if (parent && !parent->GetLife().IsAlive()) ThrowNullReference("the new parent");

    // The world values are read before Unlink, since they are worked out through the old parent.
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = WorldScale();
    Unlink();
    Link(parent);
    SurroundingsChanged();
    if (keep == Keep::World) {
        const Vec2 above = parent ? parent->WorldScale() : Vec2{1, 1};
        // A node of world scale 2 put below a parent of world scale 4 gets local scale 0.5. If the
        // parent's scale is zero on either axis there is nothing to divide by, and the local scale
        // stays as it was.
        if (above.x != 0 && above.y != 0) SetLocalScale(scale / above);
        SetPosition(position);
        SetRotation(rotation);
    }
    for (const auto& component : m_Components) component->OnReparented(keep);
    // Comes last, so OnReparented still sees the active state from before the move.
    RefreshActive();
}

int Node::SiblingIndex() const {
    if (!m_Parent) return 0;
    return static_cast<int>(std::ranges::find(m_Parent->m_Children, this) - m_Parent->m_Children.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!m_Parent) return;
    std::vector<Node*>& siblings = m_Parent->m_Children;
    std::erase(siblings, this);
    // The node is already out of the list, so the largest index is one less than the child count.
    // With three children, index 5 becomes 2, the last place.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
    m_Parent->ChildrenChanged();
}
