#pragma once

#include "engine/core/affine.h"

class Node;

// Between a UI node's space and the screen's pixels. Each lays out whatever is pending first.
namespace Ui {

// From the node's own space.
Affine ToScreen(Node& node);
// The upright box around the node's rectangle.
Rect ScreenRect(Node& node);
// A screen point in the node's own space.
Vec2 ScreenToLocal(Node& node, Vec2 point);
// The position that puts `node`, or any node of its canvas, on a screen point.
Vec2 ScreenToPosition(Node& node, Vec2 point);

}  // namespace Ui
