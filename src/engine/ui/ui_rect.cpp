/*
 * Works out where each UI rectangle lies and how large it is. Setters only record a value and
 * queue the rectangle in UiSystem's dirty list; RebuildLayout empties that list, climbing from
 * each entry to the highest rectangle it can affect and placing everything from there down. Wishes
 * travel upward through PreferredWidth and PreferredHeight, places travel downward through
 * PlaceByAnchors, Place and LayOutChildren. Getters that depend on layout run the rebuild first,
 * so a caller never has to order it.
 */
#include "engine/ui/ui_rect.h"

#include <glm/common.hpp>

#include "engine/render/screen.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"

namespace {

const UiCanvas* RootCanvasOn(const Node& node) {
    const UiCanvas* canvas = node.FindComponent<UiCanvas>();
    return canvas && canvas->IsRoot() ? canvas : nullptr;
}

// A layout speaks for its node. Otherwise it is the text or picture, and failing that the largest child.
template <class OfElement, class OfChild>
float MeasureContent(const Node& node, OfElement ofElement, OfChild ofChild) {
    if (UiLayout* layout = UiTree::FindEnabled<UiLayout>(node)) return ofElement(*layout);
    // -1 stands for "no element": an empty text that measures 0 still decides the length, and the
    // children are not asked.
    float length = -1;
    UiTree::ForEachEnabled<UiElement>(node, [&](UiElement& element) { length = std::max(length, ofElement(element)); });
    if (length >= 0) return length;
    for (const Node* child : node.Children()) {
        UiRect* rect = child->FindComponent<UiRect>();
        if (rect && rect->TakesRoom()) length = std::max(length, ofChild(*rect));
    }
    return std::max(length, 0.0f);
}

}  // namespace

UiRect& UiRect::Of(Node& node) {
    if (UiRect* rect = node.FindComponent<UiRect>()) return *rect;
    UiRect& rect = node.Add<UiRect>();
    rect.MarkDirty();
    return rect;
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    if (min == m_AnchorMin && max == m_AnchorMax) return;
    m_AnchorMin = min;
    m_AnchorMax = max;
    MarkDirty();
}

void UiRect::SetPivot(Vec2 pivot) {
    m_Pivot = pivot;
    MarkDirty();
}

void UiRect::Stretch(float margin) {
    SetAnchors({0, 0}, {1, 1});
    m_SizeDelta = Vec2{-2 * margin};
    // Offsets the pivot so that the margins come out even. With a margin of 10 and a pivot of 0
    // the size delta is -20 and the position -20 * -0.5 = 10, one margin in from the left.
    SetAnchoredPosition(m_SizeDelta * (m_Pivot - 0.5f));
    MarkDirty();
}

Vec2 UiRect::AnchoredPosition() {
    RebuildLayout();
    return GetNode().LocalPosition() - m_AnchorPoint;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    // Works from the anchor point of the last layout even when new anchors are pending:
    // PlaceByAnchors later shifts the node by as much as the anchors moved, so the offset
    // survives.
    GetNode().SetLocalPosition(m_AnchorPoint + position);
}

Vec2 UiRect::Size() {
    RebuildLayout();
    return m_Size;
}

Rect UiRect::LocalRect() {
    RebuildLayout();
    return Area();
}

void UiRect::SetSize(Vec2 size) {
    SetLength(0, size.x);
    SetLength(1, size.y);
}

void UiRect::SetLength(int axis, float length) {
    // While the axis still fits its content, an equal number is a change too, since it turns the
    // fitting off.
    if (!m_Fits[axis] && m_SizeDelta[axis] == length) return;
    m_Fits[axis] = false;
    m_SizeDelta[axis] = length;
    MarkDirty();
}

void UiRect::SetFitsContent(bool width, bool height) {
    m_Fits[0] = width;
    m_Fits[1] = height;
    MarkDirty();
}

void UiRect::SetMinSize(Vec2 size) {
    m_MinSize = size;
    MarkDirty();
}

void UiRect::SetMaxSize(Vec2 size) {
    m_MaxSize = size;
    MarkDirty();
}

void UiRect::SetGrow(float weight) {
    m_Grow = weight;
    MarkDirty();
}

void UiRect::SetIgnoresLayout(bool ignores) {
    m_IgnoresLayout = ignores;
    MarkDirty();
    // LayoutRoot stops at a rectangle that takes no room, so the parent would not hear of the
    // change through this one.
    if (UiRect* parent = ParentRect()) parent->MarkDirty();
}

void UiRect::OnReparented(Node::Keep keep) {
    // Adopting the new parent's anchor point now leaves PlaceByAnchors no shift to apply, so the
    // node stays put. Otherwise the old point remains and the node moves by the difference,
    // keeping its offset from the anchors.
    if (keep == Node::Keep::World) m_AnchorPoint = AnchorPoint();
    MarkDirty();
}

void UiRect::MarkDirty() {
    // The flag keeps a rectangle from being queued twice before it is laid out.
    if (!std::exchange(m_Dirty, true)) UiSystem::Get().m_Dirty.emplace_back(this);
}

void UiRect::MarkContentDirty() {
    // PreferredWidth and PreferredHeight measure the content of a stretched axis as well, and a
    // parent's layout may have used the result.
    const bool measuredByParent = !m_IgnoresLayout && (Stretches(0) || Stretches(1));
    if (m_Fits[0] || m_Fits[1] || measuredByParent) MarkDirty();
}

void UiRect::RebuildLayout() {
    UiSystem& system = UiSystem::Get();
    // Size and its kin may be called while a layout is running; they then read what has been
    // worked out so far instead of starting over.
    if (system.m_LayingOut) return;
    // Must come before the test for an empty list, because a new screen size is what fills it with
    // the canvases.
    system.WatchScreen();
    if (system.m_Dirty.empty()) return;

    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{system.m_LayingOut = true};
    // Placing a node places all below it, so most entries are clean again by the time their turn comes.
    for (size_t i = 0; i < system.m_Dirty.size(); ++i) {
        UiRect* rect = system.m_Dirty[i].Get();
        if (rect && rect->m_Dirty) rect->LayoutRoot().PlaceByAnchors();
    }
    system.m_Dirty.clear();
}

float UiRect::PreferredWidth() {
    if (!m_Fits[0] && !Stretches(0)) return m_SizeDelta.x;
    const float content = MeasureContent(
        GetNode(), [](UiElement& element) { return element.MeasureWidth(); },
        [](UiRect& child) { return child.PreferredWidth(); });
    return Clamp(content, m_MinSize.x, m_MaxSize.x);
}

float UiRect::PreferredHeight(float width) {
    if (!m_Fits[1] && !Stretches(1)) return m_SizeDelta.y;
    const float content = MeasureContent(
        GetNode(), [&](UiElement& element) { return element.MeasureHeight(width); },
        [&](UiRect& child) {
            // A stretched child is measured at the width it will get: 300 with a size delta of -20
            // makes 280, and its text wraps accordingly.
            return child.PreferredHeight(child.Stretches(0) ? width + child.m_SizeDelta.x : child.PreferredWidth());
        });
    return Clamp(content, m_MinSize.y, m_MaxSize.y);
}

// Plain nodes in between only group their children.
UiRect* UiRect::ParentRect() const {
    const Node* parent = GetNode().Parent();
    return parent ? parent->GetInParents<UiRect>().Get() : nullptr;
}

Rect UiRect::ParentArea() const {
    const UiRect* parent = ParentRect();
    return parent ? parent->Area() : Rect{};
}

Vec2 UiRect::AnchorPoint() const {
    const Rect parent = ParentArea();
    // The pivot picks the point between the anchors. In a parent from -100 to 100, anchors at 0.25
    // and 0.75 with a pivot of 0 give -100 + 200 * 0.25 = -50.
    return parent.min + parent.Size() * glm::mix(m_AnchorMin, m_AnchorMax, m_Pivot);
}

// The highest node whose layout a change to this one can affect.
UiRect& UiRect::LayoutRoot() {
    const Node* parentNode = GetNode().Parent();
    // Looks at the immediate parent only, unlike ParentRect: MeasureContent skips children without
    // a rectangle, so nothing below a plain node changes a size above it.
    UiRect* parent = parentNode ? parentNode->FindComponent<UiRect>() : nullptr;
    if (!parent || !TakesRoom() || RootCanvasOn(GetNode())) return *this;
    const bool followsChildren = (parent->m_Fits[0] || parent->m_Fits[1]) && !parentNode->FindComponent<UiCanvas>();
    const bool affected = followsChildren || UiTree::FindEnabled<UiLayout>(*parentNode);
    return affected ? parent->LayoutRoot() : *this;
}

void UiRect::PlaceByAnchors() {
    if (const UiCanvas* canvas = RootCanvasOn(GetNode())) {
        m_Size = Screen::Size() / canvas->ScaleFactor();
        return LayOutChildren();
    }
    const Vec2 anchored = ParentArea().Size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    m_Size.x = std::max(0.0f, Stretches(0) ? std::min(anchored.x, m_MaxSize.x) : PreferredWidth());
    // The width has to be settled first, as the height of the content depends on it. Margins wider
    // than the parent would give a negative size, hence the floor of 0.
    m_Size.y = std::max(0.0f, Stretches(1) ? anchored.y : PreferredHeight(m_Size.x));

    const Vec2 anchorPoint = AnchorPoint();
    const Vec2 shift = anchorPoint - std::exchange(m_AnchorPoint, anchorPoint);
    if (shift != Vec2{0, 0}) GetNode().SetLocalPosition(GetNode().LocalPosition() + shift);
    LayOutChildren();
}

void UiRect::Place(const Rect& area) {
    m_Size = area.Size();
    m_AnchorPoint = AnchorPoint();
    // Overwrites the node's position, so an offset set by hand lasts only until the layout places
    // it again.
    GetNode().SetLocalPosition(area.min + m_Size * m_Pivot);
    LayOutChildren();
}

void UiRect::LayOutChildren() {
    // Cleared before the children are arranged, so that a mark made meanwhile queues the rectangle
    // again.
    m_Dirty = false;
    UiLayout* layout = UiTree::FindEnabled<UiLayout>(GetNode());
    if (layout) layout->Arrange(Area());
    PlaceFreeChildren(GetNode(), layout != nullptr);
}

void UiRect::PlaceFreeChildren(Node& node, bool hasLayout) {
    for (Node* child : node.Children()) {
        if (!child->IsActiveSelf()) continue;
        UiRect* rect = child->FindComponent<UiRect>();
        if (!rect) {
            // A layout does not reach through a plain node, so rectangles below one go by their
            // anchors even inside a layout.
            PlaceFreeChildren(*child, false);
        } else if (!hasLayout || rect->m_IgnoresLayout) {
            rect->PlaceByAnchors();
        }
    }
}
