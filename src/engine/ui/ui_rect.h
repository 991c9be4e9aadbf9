#pragma once

#include <limits>

#include "engine/scene/component.h"

// The rectangle of a UI node, in canvas units, y up. Its pivot lies on the node's position, so the node's scale and
// rotation act around the pivot.
//
// Anchors are fractions of the parent's rectangle. Along an axis where they coincide the rectangle has a size of its
// own, or that of its content; where they are apart it stretches between them. A parent with a UiLayout places its
// children itself, and reads anchors that are apart as "take all the room along this axis".
//
// Layout runs at the end of a frame in which something changed, or as soon as somebody asks for a size or a place.
class UiRect final : public Component {
public:
    // The node's rectangle, added if it has none.
    static UiRect& Of(Node& node);

    Vec2 AnchorMin() const { return m_AnchorMin; }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_Pivot; }
    void SetPivot(Vec2 pivot);
    // Covers the parent, less `margin` on every side.
    void Stretch(float margin = 0);

    // Of the pivot, from the anchors.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);

    // As laid out.
    Vec2 Size();
    float Width() { return Size().x; }
    float Height() { return Size().y; }
    // Around the pivot.
    Rect LocalRect();

    // A size of its own, whatever the content; along a stretched axis, what it adds to the span of the anchors.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetLength(0, width); }
    void SetHeight(float height) { SetLength(1, height); }
    Vec2 SizeDelta() const { return m_SizeDelta; }
    // Which axes follow the content: the text, the picture or the children. Both do until a size is set.
    void SetFitsContent(bool width, bool height);
    // Bounds on the size that the content asks for.
    Vec2 MinSize() const { return m_MinSize; }
    Vec2 MaxSize() const { return m_MaxSize; }
    void SetMinSize(Vec2 size);
    void SetMaxSize(Vec2 size);

    // Its share of the spare room along a row or column.
    void SetGrow(float weight);
    // Keeps to its own anchors inside a layout, and adds nothing to its parent's size: a badge on a corner.
    bool IgnoresLayout() const { return m_IgnoresLayout; }
    void SetIgnoresLayout(bool ignores);

    // Its content, or its children, changed.
    void MarkDirty();
    // The same, unless it has a size of its own that no text or picture can change.
    void MarkContentDirty();
    // Lays out everything that changed, now.
    static void RebuildLayout();

    // For layouts. An axis is 0 for x and 1 for y.
    float PreferredWidth();
    float PreferredHeight(float width);
    // Whether a layout counts it among its children.
    bool TakesRoom() const { return GetNode().IsActiveSelf() && !m_IgnoresLayout; }
    bool Stretches(int axis) const { return m_AnchorMin[axis] != m_AnchorMax[axis]; }
    bool FitsContent(int axis) const { return m_Fits[axis]; }
    float Grow() const { return m_Grow; }
    // Gives it `area` of its parent's space, and lays out its children.
    void Place(const Rect& area);

protected:
    void OnEnable() override { MarkDirty(); }
    void OnReparented(Node::Keep keep) override;
    void OnChildrenChanged() override { MarkDirty(); }

private:
    void SetLength(int axis, float length);
    UiRect* ParentRect() const;
    Rect ParentArea() const;
    Rect Area() const { return {-m_Pivot * m_Size, (Vec2{1, 1} - m_Pivot) * m_Size}; }
    Vec2 AnchorPoint() const;
    UiRect& LayoutRoot();
    void PlaceByAnchors();
    void LayOutChildren();
    static void PlaceFreeChildren(Node& node, bool hasLayout);

    Vec2 m_AnchorMin{0.5f, 0.5f};
    Vec2 m_AnchorMax{0.5f, 0.5f};
    Vec2 m_Pivot{0.5f, 0.5f};
    Vec2 m_SizeDelta{0, 0};
    Vec2 m_MinSize{0, 0};
    Vec2 m_MaxSize{std::numeric_limits<float>::max()};
    bool m_Fits[2] = {true, true};
    float m_Grow = 0;
    bool m_IgnoresLayout = false;

    Vec2 m_Size{0, 0};
    // Where the anchors were when the node was last placed. The node's own position is the truth, so that it can be
    // set and tweened like any other; when the anchors move, the node moves by as much.
    Vec2 m_AnchorPoint{0, 0};
    bool m_Dirty = false;
};
