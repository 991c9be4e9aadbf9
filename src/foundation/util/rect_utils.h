#pragma once

#include "engine/core/math.h"

class Node;
class UiRect;

// Arithmetic between UI rectangles and the screen.
namespace MyUtils {

// Lays `origin` exactly over `target`, which may be on another canvas.
void FitTo(UiRect& origin, UiRect& target);
// Covers the parent, unscaled.
void Stretch(UiRect& child);
// Fills the span of its anchors. Does nothing for a node without a rectangle.
void AutoPositionRectTransform(Node& node);
// Gives `rect` the anchors, place, size and scale of `model`.
void CloneRectTransform(UiRect& rect, UiRect& model);
void ForceRebuildLayoutImmediate(UiRect& layout);

// The anchored position that puts `child` of `parent` on a screen point.
Vec2 ScreenPointToAnchoredPosition(Vec2 screenPosition, UiRect& parent, UiRect& child);
// In pixels, with y counted down from the top of the screen.
Rect RectTransformToScreenSpace(UiRect& rect);
// Takes the anchored position for the bottom left corner. The edges count as inside.
bool CheckPoinInsideRectTransform(Vec2 point, UiRect& rect);
// The rectangle's centre, in canvas units from the bottom left corner of the screen.
Vec2 GetLocalPosFromRectTransform(UiRect& target);

}  // namespace MyUtils
