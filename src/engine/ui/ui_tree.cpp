/*
 * Walks the UI nodes depth first, each parent before its children, so that one order serves both
 * drawing and the pointer. Flatten makes a list of entries in screen space, handing clip, alpha
 * and solidity down from parent to child, and Hit reads that list from its end to find the front
 * node. Draw walks the same way but draws at once, handing down transform, tint and grey. A nested
 * canvas is left out of the walk above it, so DrawLayer first gathers what it inherits.
 */
#include "engine/ui/ui_tree.h"

#include <algorithm>
#include <ranges>

#include "engine/render/draw_list.h"
#include "engine/render/rect_math.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_space.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_world_canvas.h"

namespace UiTree {
namespace {

bool IsDrawnWithParent(const Node& child) {
    return child.IsActive() && !child.FindComponent<UiCanvas>();
}

void Decorate(const Node& node, UiDrawState& state) {
    ForEachEnabled<UiElement>(node, [&](UiElement& element) { element.Decorate(state); });
}

// A nested canvas is drawn apart, yet fades and moves with everything above it.
UiDrawState InheritedState(const Node& node) {
    const UiCanvas* canvas = node.FindComponent<UiCanvas>();
    // The recursion ends at a root canvas, so the node or one above it must carry one. The node's
    // own elements are not applied, as Draw does that first.
    if (canvas && canvas->IsRoot()) return {canvas->ToScreen() * node.WorldTransform()};
    UiDrawState state = InheritedState(*node.Parent());
    Decorate(*node.Parent(), state);
    state.transform = state.transform * node.LocalTransform();
    return state;
}

void ApplyGroup(const Node& node, Entry& entry) {
    if (const UiGroup* group = FindEnabled<UiGroup>(node)) {
        entry.alpha *= group->Alpha();
        entry.solid &= group->BlocksPointer();
    }
}

void Collect(Entry entry, std::vector<Entry>& entries) {
    const Node& node = *entry.node;
    ApplyGroup(node, entry);
    if (UiRect* rect = node.FindComponent<UiRect>()) {
        entry.area = rect->LocalRect();
        entries.push_back(entry);
        // Narrowed only after the entry is stored, so a mask clips what lies below its node and
        // not the node itself.
        if (FindEnabled<UiMask>(node))
            entry.clip = Intersection(entry.clip, TransformedBounds(entry.area, entry.toScreen));
    }
    for (Node* child : node.Children()) {
        if (!IsDrawnWithParent(*child)) continue;
        Entry below = entry;
        below.node = child;
        below.toScreen = entry.toScreen * child->LocalTransform();
        Collect(below, entries);
    }
}

bool BearsName(const Node& node, std::string_view name, std::string_view other) {
    if (node.Name() == name || node.Name() == other) return true;
    return std::ranges::any_of(node.Children(), [&](const Node* child) {
        return IsDrawnWithParent(*child) && BearsName(*child, name, other);
    });
}

// Trails and particles remember places in the scene, so it is the view that changes and not the node's transform.
void DrawOnCanvas(DrawList& list, Renderer& renderer, const UiDrawState& state) {
    const Affine view = list.View();
    const Affine& world = renderer.GetNode().WorldTransform();
    // Read from the right: the inverse takes the renderer's world places back to the node's own
    // space, and the state's transform then puts them on the canvas.
    list.SetView(view * state.transform * world.Inverse());
    list.SetTint(state.tint);
    renderer.Draw(list, world);
    list.SetTint({});
    list.SetView(view);
}

}  // namespace

std::vector<Entry> Flatten() {
    UiRect::RebuildLayout();
    std::vector<Entry> entries;
    for (UiCanvas* canvas : UiSystem::Get().Layers()) {
        Entry top{.node = &canvas->GetNode(), .toScreen = Ui::ToScreen(canvas->GetNode()), .clip = Screen::Bounds()};
        // Starts at the parent because Collect applies the canvas node's own group; starting at
        // the node would count its alpha twice.
        for (const Node* above = top.node->Parent(); above; above = above->Parent()) ApplyGroup(*above, top);
        Collect(top, entries);
    }
    return entries;
}

bool HasNamed(std::string_view name, std::string_view other) {
    UiRect::RebuildLayout();
    return std::ranges::any_of(UiSystem::Get().Layers(),
                               [&](const UiCanvas* canvas) { return BearsName(canvas->GetNode(), name, other); });
}

Node* Hit(const std::vector<Entry>& entries, Vec2 point) {
    for (const Entry& entry : entries | std::views::reverse) {
        // A node scaled to almost nothing has no usable inverse: a scale of 0.00005 both ways
        // gives a determinant of 2.5e-9 and is passed over.
        if (!entry.solid || !entry.clip.Contains(point) || std::abs(entry.toScreen.Determinant()) < 1e-8f) continue;
        const Vec2 local = entry.toScreen.Inverse().Point(point);
        if (!entry.area.Contains(local)) continue;
        bool caught = false;
        ForEachEnabled<UiElement>(*entry.node, [&](UiElement& element) { caught |= element.CatchesPointer(local); });
        if (caught) return entry.node;
    }
    return nullptr;
}

void DrawLayer(DrawList& list, UiCanvas& canvas) {
    Draw(list, canvas.GetNode(), InheritedState(canvas.GetNode()));
}

void Draw(DrawList& list, Node& node, UiDrawState state) {
    Decorate(node, state);
    if (state.tint.a <= 0) return;

    UiRect* rect = node.FindComponent<UiRect>();
    const Rect area = rect ? rect->LocalRect() : Rect{};
    // Only the node's own elements are culled, since children may lie outside its area and are
    // walked regardless.
    if (rect && list.IsVisible(area, state.transform)) {
        ForEachEnabled<UiElement>(node, [&](UiElement& element) { element.Draw(list, area, state); });
    }
    ForEachEnabled<Renderer>(node, [&](Renderer& renderer) {
        // A world canvas draws by calling Draw on its own node, so drawing it from here would
        // recurse without end.
        if (!dynamic_cast<UiWorldCanvas*>(&renderer)) DrawOnCanvas(list, renderer, state);
    });

    const bool masks = rect && FindEnabled<UiMask>(node);
    if (masks) list.PushClip(area, state.transform);
    for (Node* child : node.Children()) {
        if (IsDrawnWithParent(*child))
            Draw(list, *child, {state.transform * child->LocalTransform(), state.tint, state.grey});
    }
    if (masks) list.PopClip();
}

}  // namespace UiTree
