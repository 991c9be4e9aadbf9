#pragma once

#include "engine/core/math.h"

// The surface that the game is shown on, in pixels from its bottom left corner, y up. The window keeps it up to date;
// without one it has the design size, or whatever a test sets.
namespace Screen {

inline constexpr int kDesignWidth = 640;
inline constexpr int kDesignHeight = 1136;

int Width();
int Height();
Vec2 Size();
Rect Bounds();
// The part that no notch or rounded corner hides.
Rect SafeArea();

void SetSize(int width, int height);
// How many pixels are unsafe at each edge.
void SetSafeInsets(float left, float top, float right, float bottom);

}  // namespace Screen
