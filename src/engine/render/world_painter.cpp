/*
 * Collects the renderers that the main camera sees, sorts them back to front and draws them. Each
 * Draw first rebuilds two indexes sorted by node, the offsets and the sorting groups, which the
 * later steps search while walking up from a node through its parents. Renderers and groups stay
 * listed between frames, each knowing its own place in its list.
 */
#include "engine/render/world_painter.h"

#include <tuple>

#include "engine/core/guard.h"
#include "engine/core/services.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_offsets.h"
#include "engine/render/rect_math.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_group.h"

namespace {

constexpr auto kNodeOf = [](const auto& entry) { return entry.first; };

// A binary search, so `sorted` must be in node order. Of several entries for one node just one
// counts; they are not added up.
template <class T>
const T* Lookup(const std::vector<std::pair<const Node*, T>>& sorted, const Node* node) {
    const auto found = std::ranges::lower_bound(sorted, node, {}, kNodeOf);
    return found != sorted.end() && found->first == node ? &found->second : nullptr;
}

}  // namespace

template <class T>
void WorldPainter::Enlist(std::vector<T*>& list, T& member) {
    if (member.m_Slot >= 0) return;
    member.m_Slot = static_cast<int>(list.size());
    list.push_back(&member);
}

// Fills the gap with the last member instead of shifting the rest: taking A from A, B, C leaves C,
// B. The lost order does no harm, since Draw sorts its items.
template <class T>
void WorldPainter::Delist(std::vector<T*>& list, T& member) {
    if (member.m_Slot < 0) return;
    list.back()->m_Slot = member.m_Slot;
    list[member.m_Slot] = list.back();
    list.pop_back();
    member.m_Slot = -1;
}

void WorldPainter::Add(Renderer& renderer) {
    Enlist(m_Renderers, renderer);
}

void WorldPainter::Remove(Renderer& renderer) {
    Delist(m_Renderers, renderer);
}

void WorldPainter::Add(SortingGroup& group) {
    Enlist(m_Groups, group);
}

void WorldPainter::Remove(SortingGroup& group) {
    Delist(m_Groups, group);
}

void WorldPainter::Draw(DrawList& list) {
    // Has to come before the camera is placed, since ShownTransform searches the offsets.
    IndexNodes();
    const Ref<Camera> camera = Camera::Main();
    const Affine view = camera ? Camera::View(ShownTransform(camera->GetNode()).origin, camera->Width())
                               : Camera::View({0, 0}, Camera::kDefaultWidth);
    Collect(TransformedBounds(Screen::Bounds(), view.Inverse()));
    // Lower orders go first, then higher y, so that what stands lower covers what is behind it.
    // The ids settle ties the same way in each frame.
    std::ranges::sort(m_Items, {}, [](const Item& item) {
        return std::tuple(item.order, -item.y, item.id, item.orderInGroup, item.idInGroup);
    });

    list.SetView(view);
    for (const Item& item : m_Items) Guarded(item.renderer, "Draw", [&] { item.renderer->Draw(list, item.world); });
}

void WorldPainter::IndexNodes() {
    // The source refills the list through AddOffset; an offset added between drawings is cleared
    // here unused.
    m_Offsets.clear();
    if (m_OffsetSource) m_OffsetSource();
    std::ranges::sort(m_Offsets, {}, kNodeOf);

    m_GroupsByNode.clear();
    for (const SortingGroup* group : m_Groups) m_GroupsByNode.emplace_back(&group->GetNode(), group);
    std::ranges::sort(m_GroupsByNode, {}, kNodeOf);
}

void WorldPainter::Collect(const Rect& view) {
    m_Items.clear();
    for (Renderer* renderer : m_Renderers) {
        const Affine world = ShownTransform(renderer->GetNode());
        if (!renderer->WorldBounds(world).Overlaps(view) || IsClaimed(renderer->GetNode())) continue;

        const int order = renderer->GetSortingOrder();
        Item item{order, world.origin.y, renderer->InstanceId(), order, renderer->InstanceId(), renderer, world};
        if (const SortingGroup* group = GroupOf(renderer->GetNode())) {
            // Members share the group's first three keys and so stay together: in a group of order
            // 5, members of order 0 and 9 both count as 5 against the rest, and only then 0 goes
            // before 9.
            item.order = group->GetSortingOrder();
            item.y = ShownTransform(group->GetNode()).origin.y;
            item.id = group->InstanceId();
        }
        // A position that is not a number would break the sort.
        if (!std::isnan(item.y)) m_Items.push_back(item);
    }
}

Affine WorldPainter::ShownTransform(const Node& node) const {
    Affine world = node.WorldTransform();
    // The nearest offset wins: with 1 up on the parent and 2 up on the node, the node is shown 2
    // higher, not 3.
    for (const Node* at = &node; at; at = at->Parent()) {
        if (const Vec2* offset = Lookup(m_Offsets, at)) {
            world.origin += *offset;
            break;
        }
    }
    return world;
}

// Walks on to the root, so of nested groups the topmost wins.
const SortingGroup* WorldPainter::GroupOf(const Node& node) const {
    const SortingGroup* outermost = nullptr;
    for (const Node* at = &node; at; at = at->Parent()) {
        if (const SortingGroup* const* group = Lookup(m_GroupsByNode, at)) outermost = *group;
    }
    return outermost;
}

bool WorldPainter::IsClaimed(const Node& node) const {
    // Starts at the parent, so a claim on a node does not cover a renderer on that same node.
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (m_Claimed.contains(above)) return true;
    }
    return false;
}

void DrawOffsets::SetSource(std::function<void()> source) {
    Services::Get<WorldPainter>().SetOffsetSource(std::move(source));
}

void DrawOffsets::Add(const Node& node, Vec2 worldOffset) {
    Services::Get<WorldPainter>().AddOffset(node, worldOffset);
}
