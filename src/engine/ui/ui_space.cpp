#include "engine/ui/ui_space.h"

#include <glm/common.hpp>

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
    const Affine canvasToScreen = CanvasToScreen(node);
    return canvasToScreen * node.WorldTransform();
}

Rect ScreenRect(Node& node) {
    UiRect* rect = node.FindComponent<UiRect>();
    return BoxAround(rect ? rect->LocalRect() : Rect{}, ToScreen(node));
}

Vec2 ScreenToLocal(Node& node, Vec2 point) {
    return ToScreen(node).Inverse().Point(point);
}

Vec2 ScreenToPosition(Node& node, Vec2 point) {
    return CanvasToScreen(node).Inverse().Point(point);
}

Rect BoxAround(const Rect& area, const Affine& transform) {
    const Vec2 size = area.Size();
    return Rect::Around(transform.Point(area.Center()),
                        glm::abs(transform.x * size.x) + glm::abs(transform.y * size.y));
}

}  // namespace Ui
