#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/affine.h"
#include "engine/core/ref.h"
#include "engine/scene/hooks.h"

class Component;
struct PoolTicket;

// Whether a search also looks at nodes that are switched off.
enum class Inactive { Skip, Include };

// An object of the scene: a named place in the tree with a transform, carrying components that give it behaviour.
// The world owns every node. Memory is only released between frames, so `this` stays good for the rest of any hook;
// across frames, hold a Ref. Include "engine/scene/component.h" to use the component searches.
class Node final : public Object {
public:
    // A new empty node in the current scene.
    static Node& Create(std::string_view name, Node* parent = nullptr);
    // The first active node of that name. It walks the whole scene.
    static Ref<Node> Find(std::string_view name);
    ~Node() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string_view name) { m_Name = name; }
    // The names from the root down, joined by '/'.
    std::string Path() const;
    const std::string& Tag() const { return m_Tag; }
    bool HasTag(std::string_view tag) const { return m_Tag == tag; }
    void SetTag(std::string_view tag) { m_Tag = tag; }
    // 0 to 31.
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);

    // The node's own switch; it is active when that and those of all its ancestors are on.
    bool IsActiveSelf() const { return m_ActiveSelf; }
    bool IsActive() const { return m_Active; }
    // Switching off stops the routines of every component below.
    void SetActive(bool active);

    // Takes effect at the end of the frame, or of the frame `delay` game seconds from now.
    void Destroy(float delay = 0);
    void DestroyNow();
    void DestroyChildren();
    // Makes this a root that scene loads leave alone.
    void KeepAcrossScenes();

    Node* Parent() const { return m_Parent; }
    Node& Root();
    // Copy the list before a loop that adds, moves or destroys children at once.
    const std::vector<Node*>& Children() const { return m_Children; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Node& Child(int index) const { return *m_Children.at(index); }
    Node& AddChild(std::string_view name, Vec2 localPosition = {0, 0});
    // Follows a path of names such as "Body/Hand".
    Ref<Node> FindChild(std::string_view path) const;
    // The first node of that name anywhere below, active or not.
    Ref<Node> FindDescendant(std::string_view name) const;
    bool IsWithin(const Node& ancestor) const;

    enum class Keep { World, Local };
    // Null makes it a root. It becomes the last child.
    void SetParent(Node* parent, Keep keep = Keep::World);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    Vec2 LocalPosition() const { return m_LocalPosition; }
    float LocalRotation() const { return m_LocalRotation; }
    Vec2 LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(Vec2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
    // A half turn about the vertical axis: it flips the node, rotation included, left for right.
    void SetMirrored(bool mirrored);

    Vec2 Position() const { return m_Parent ? WorldTransform().origin : m_LocalPosition; }
    void SetPosition(Vec2 position);
    void Translate(Vec2 offset) { SetPosition(Position() + offset); }
    // The turns of the node and its ancestors together. Scales, negative ones too, do not enter it.
    float Rotation() const;
    void SetRotation(float degrees);
    void Rotate(float degrees) { SetLocalRotation(m_LocalRotation + degrees); }
    Vec2 Right() const { return FromAngle(Rotation()); }
    Vec2 Up() const { return Perpendicular(Right()); }
    // The scales of the node and its ancestors together, with their signs.
    Vec2 WorldScale() const;

    Affine LocalTransform() const;
    // For a loop that moves many nodes, a few places ahead of the move and once the node's own memory is at hand: asks
    // for the memory of the children that the move must mark.
    void PrefetchMove() const;
    const Affine& WorldTransform() const {
        if (m_WorldStale) RefreshWorldTransform();
        return m_World;
    }
    Vec2 ToWorld(Vec2 localPoint) const { return WorldTransform().Point(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return WorldTransform().Inverse().Point(worldPoint); }

    // Inside a template's builder the component's hooks wait until the whole object is built; elsewhere they run here.
    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    T& GetOrAdd();
    // T may be a base class or a plain interface. Require throws where Get gives none.
    template <class T>
    Ref<T> Get() const;
    template <class T>
    T& Require() const;
    // These look at the node itself first.
    template <class T>
    Ref<T> GetInParents() const;
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const;
    // As Get, for interfaces that are not Objects.
    template <class T>
    T* FindComponent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    // Calls `visit` on this node and then on all below it, parents first. It must not change the tree.
    template <class Visit>
    void ForEachInTree(Inactive inactive, Visit&& visit) const {
        visit(const_cast<Node&>(*this));
        for (const Node* child : m_Children) {
            if (inactive == Inactive::Include || child->m_ActiveSelf) child->ForEachInTree(inactive, visit);
        }
    }

private:
    friend class Component;
    friend class Pool;
    friend class SceneGraph;
    friend class Template;

    Node();
    void Attach(std::unique_ptr<Component> component, HookSet hooks);
    void ChildrenChanged();
    // Tells the components here (or, with `below`, also those further down) that something around them changed.
    void SurroundingsChanged(bool below = true);
    void Link(Node* parent);
    void Unlink();
    void RefreshActive();
    void PropagateActive();
    void DeliverActive();
    void MarkMoved() const;
    void NoteFresh(const Node& child) const;
    void ForgetFresh(const Node& child) const;
    void RefreshWorldTransform() const;
    bool IsMirroredInWorld() const;
    // Ends a dormant tree's construction: the creation hooks run, then the enable hooks.
    void Awaken();

    static constexpr uint8_t kManyFresh = UINT8_MAX;

    mutable Affine m_World;
    Vec2 m_LocalPosition{0, 0};
    Vec2 m_LocalScale{1, 1};
    float m_LocalRotation = 0;
    int m_Layer = 0;
    mutable bool m_WorldStale = false;
    // Listed among the parent's fresh children.
    mutable bool m_Listed = false;
    // How many of m_FreshChildren are in use, or kManyFresh once more children are up to date than it holds.
    mutable uint8_t m_FreshCount = 0;
    bool m_Mirrored = false;
    bool m_ActiveSelf = true;
    bool m_Active = false;
    bool m_Dormant = false;  // Still being built, or a template's prototype: no hook runs.
    bool m_Persistent = false;
    bool m_Dying = false;

    Node* m_Parent = nullptr;
    int m_RootIndex = -1;
    uint32_t m_ChildrenVersion = 0;
    std::vector<Node*> m_Children;
    // Every child whose world transform is up to date is here, and maybe some that have moved since. Kept in the node,
    // so that a loop that moves many nodes can ask for the children's memory once it has the node's.
    mutable std::array<const Node*, 4> m_FreshChildren{};
    std::vector<std::unique_ptr<Component>> m_Components;
    std::string m_Name;
    std::string m_Tag;
    std::unique_ptr<PoolTicket> m_PoolTicket;
};
