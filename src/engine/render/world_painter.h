#pragma once

#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/affine.h"

class DrawList;
class Node;
class Renderer;
class SortingGroup;

// Knows the live renderers, and draws those that the main camera sees, back to front.
class WorldPainter {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(SortingGroup& group);
    void Remove(SortingGroup& group);
    // The renderers below a claimed node are left to whoever claimed it: a canvas.
    void Claim(const Node& node) { m_Claimed.insert(&node); }
    void Unclaim(const Node& node) { m_Claimed.erase(&node); }

    void SetOffsetSource(std::function<void()> source) { m_OffsetSource = std::move(source); }
    void AddOffset(const Node& node, Vec2 offset) { m_Offsets.emplace_back(&node, offset); }

    void Draw(DrawList& list);

private:
    struct Item {
        // The first three are the group's, if there is one.
        int order;
        float y;
        int id;
        int orderInGroup;
        int idInGroup;
        Renderer* renderer;
        Affine world;
    };
    // Sorted by node before each drawing: unlike a map, it stops allocating once it has grown.
    template <class T>
    using ByNode = std::vector<std::pair<const Node*, T>>;

    template <class T>
    static void Enlist(std::vector<T*>& list, T& member);
    template <class T>
    static void Delist(std::vector<T*>& list, T& member);

    void IndexNodes();
    void Collect(const Rect& view);
    Affine ShownTransform(const Node& node) const;
    const SortingGroup* GroupOf(const Node& node) const;
    bool IsClaimed(const Node& node) const;

    std::vector<Renderer*> m_Renderers;
    std::vector<SortingGroup*> m_Groups;
    std::unordered_set<const Node*> m_Claimed;
    std::function<void()> m_OffsetSource;
    ByNode<Vec2> m_Offsets;
    ByNode<const SortingGroup*> m_GroupsByNode;
    std::vector<Item> m_Items;
};
