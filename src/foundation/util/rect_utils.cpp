/*
 * Places, stretches, copies and measures UI rectangles, and converts between a node's own units,
 * canvas units and screen pixels. Nothing is kept between calls. FitTo goes through screen pixels,
 * so that rectangles with different parents and scales can be matched, and the two helpers at the
 * top supply the scales it needs.
 */
#include "foundation/util/rect_utils.h"

#include "engine/render/screen.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_space.h"

namespace {

constexpr Vec2 kCenter{0.5f, 0.5f};

// A node outside a canvas counts one unit as one pixel.
float PixelsPerUnit(const Node& node) {
    const UiCanvas* canvas = UiCanvas::Of(node);
    return canvas ? canvas->ScaleFactor() : 1;
}

Vec2 ScaleOnScreen(const Node* node) {
    return node ? node->WorldScale() * PixelsPerUnit(*node) : Vec2{1, 1};
}

}  // namespace

namespace MyUtils {

void FitTo(UiRect& origin, UiRect& target) {
    Node& node = origin.GetNode();
    // With both anchors in one point the size no longer depends on the parent's, so the target's
    // full size can be set as it is.
    origin.SetAnchors(kCenter, kCenter);
    origin.SetPivot(target.Pivot());
    origin.SetSize(target.Size());

    // A parent that is still popping up from nothing has no scale to undo yet.
    const Vec2 parentScale = ScaleOnScreen(node.Parent());
    if (parentScale.x == 0 || parentScale.y == 0) return;
    node.SetPosition(Ui::ScreenToPosition(node, Ui::ToScreen(target.GetNode()).origin));
    node.SetRotation(target.GetNode().Rotation());
    // A target drawn at scale 2 on screen under a parent drawn at 4 gives a local scale of 0.5.
    node.SetLocalScale(ScaleOnScreen(&target.GetNode()) / parentScale);
}

void Stretch(UiRect& child) {
    child.SetPivot(kCenter);
    child.Stretch();
    child.GetNode().SetLocalScale(1);
}

void AutoPositionRectTransform(Node& node) {
    if (const Ref<UiRect> rect = node.Get<UiRect>()) {
        rect->SetSize({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
}

void CloneRectTransform(UiRect& rect, UiRect& model) {
    rect.SetAnchors(model.AnchorMin(), model.AnchorMax());
    rect.SetAnchoredPosition(model.AnchoredPosition());
    // SetSize counts from the span of the anchors, so it takes the model's SizeDelta and not its
    // Size.
    rect.SetSize(model.SizeDelta());
    rect.SetFitsContent(model.FitsContent(0), model.FitsContent(1));
    rect.GetNode().SetLocalScale(model.GetNode().LocalScale());
}

void ForceRebuildLayoutImmediate(UiRect& layout) {
    layout.MarkDirty();
    UiRect::RebuildLayout();
}

Vec2 ScreenPointToAnchoredPosition(Vec2 screenPosition, UiRect& parent, UiRect& child) {
    // The local point counts from the parent's pivot, the anchored position from the child's
    // anchor. With the pivot at 0.5, the anchor at 1 and a width of 200, x changes by -100, so the
    // right edge, local 100, becomes 0.
    return Ui::ScreenToLocal(parent.GetNode(), screenPosition) + (parent.Pivot() - child.AnchorMax()) * parent.Size();
}

Rect RectTransformToScreenSpace(UiRect& rect) {
    const Rect area = Ui::ScreenRect(rect.GetNode());
    const float height = Screen::Size().y;
    // Turning y over swaps the edges: on a screen 1000 high, 100 to 300 becomes 700 to 900, and
    // min stays below max.
    return {{area.min.x, height - area.max.y}, {area.max.x, height - area.min.y}};
}

bool CheckPoinInsideRectTransform(Vec2 point, UiRect& rect) {
    const Vec2 corner = rect.AnchoredPosition();
    return Rect{corner, corner + rect.Size()}.Contains(point);
}

Vec2 GetLocalPosFromRectTransform(UiRect& target) {
    return Ui::ScreenRect(target.GetNode()).Center() / PixelsPerUnit(target.GetNode());
}

}  // namespace MyUtils
