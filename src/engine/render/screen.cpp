/*
 * Holds the surface's size and unsafe edges in one shared state, from which the other measures are
 * worked out on each call.
 */
#include "engine/render/screen.h"

#include "engine/core/services.h"

namespace {

struct ScreenState {
    int width = Screen::kDesignWidth;
    int height = Screen::kDesignHeight;
    Vec2 insetMin{0, 0};
    Vec2 insetMax{0, 0};
};

ScreenState& State() {
    return Services::Get<ScreenState>();
}

}  // namespace

namespace Screen {

int Width() {
    return State().width;
}

int Height() {
    return State().height;
}

Vec2 Size() {
    return Vec2(Width(), Height());
}

Rect Bounds() {
    return {{0, 0}, Size()};
}

Rect SafeArea() {
    return {State().insetMin, Size() - State().insetMax};
}

void SetSize(int width, int height) {
    // At least one pixel, so that dividing by the size stays possible.
    State().width = std::max(width, 1);
    State().height = std::max(height, 1);
}

void SetSafeInsets(float left, float top, float right, float bottom) {
    // With y up, the bottom inset belongs to the lower corner and the top one to the upper.
    State().insetMin = {left, bottom};
    State().insetMax = {right, top};
}

}  // namespace Screen
