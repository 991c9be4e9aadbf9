/*
 * Converts between node, canvas and screen coordinates by chaining the node's world transform with
 * its canvas's.
 */
#include "engine/ui/ui_space.h"

#include "engine/render/rect_math.h"
#include "engine/ui/ui_canvas.h"

namespace Ui {
namespace {

Affine CanvasToScreen(const Node& node) {
    UiRect::RebuildLayout();
    const UiCanvas* canvas = UiCanvas::Of(node);
    return canvas ? canvas->ToScreen() : Affine{};
}

}  // namespace

Affine ToScreen(Node& node) {
    // Kept as a separate statement: it runs the layout, which must finish before WorldTransform is
    // read, and C++ does not fix the order of a product's operands.
    const Affine canvasToScreen = CanvasToScreen(node);
    return canvasToScreen * node.WorldTransform();
}

Rect ScreenRect(Node& node) {
    UiRect* rect = node.FindComponent<UiRect>();
    return TransformedBounds(rect ? rect->LocalRect() : Rect{}, ToScreen(node));
}

Vec2 ScreenToLocal(Node& node, Vec2 point) {
    return ToScreen(node).Inverse().Point(point);
}

Vec2 ScreenToPosition(Node& node, Vec2 point) {
    return CanvasToScreen(node).Inverse().Point(point);
}

}  // namespace Ui
