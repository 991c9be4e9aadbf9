#pragma once

#include <map>

#include "engine/ui/ui_control.h"

struct PointerEvent;

// Turns the frame's pointer events into presses, clicks and drags of the controls under them.
class UiPointerRouter {
public:
    void RouteFrame();

    // The node at or above `hit` whose controls take a press.
    static Node* PressTarget(Node* hit);

private:
    struct Touch {
        UiPointer pointer;
        Ref<Node> hit;
        Ref<Node> pressed;
        Ref<Node> dragged;
    };

    void Down(const PointerEvent& event);
    void Move(Touch& touch, Vec2 position);
    void BeginDrag(Touch& touch);
    void Up(int pointer, bool mayClick);
    void Wheel(const PointerEvent& event);

    std::map<int, Touch> m_Touches;
};
