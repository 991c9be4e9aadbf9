#pragma once

#include "engine/ui/ui_control.h"

// Squeezes a button while it is held: pressed it shrinks to 90 %, released it grows back. It leaves the pointer to the
// button beside it, and takes over that button's own dip.
class TweenButton : public UiControl {
public:
    float duration = 0.1f;
    // Squeezed in place of the button's own node.
    Ref<Node> tweenObject;
    bool ignoreTimeScale = true;

    void OnCreate() override;

    bool TakesPress() const override { return false; }
    // Only an enabled button with something to do squeezes, but any button with something to do grows back.
    void OnPointerDown(const UiPointer&) override;
    void OnPointerUp(const UiPointer&) override;

private:
    void ScaleTo(Vec2 scale);
    Node& Target() const { return tweenObject ? *tweenObject : GetNode(); }

    Vec2 firstScale{1, 1};
};
