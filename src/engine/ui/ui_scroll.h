#pragma once

#include "engine/ui/ui_control.h"

// Moves a child, the content, under its own rectangle: by drag, with inertia and a soft stop at the ends, and by wheel.
// Put a UiMask beside it. Everything runs on the real clock.
class UiScroll final : public UiControl {
public:
    enum class Direction { Vertical, Horizontal, Both };

    Event<> m_OnScrolled;

    UiRect& Content() const { return *m_Content; }
    void SetContent(UiRect& content, Direction direction);
    Direction GetDirection() const { return m_Direction; }

    // From 0 at the left or the bottom to 1 at the right or the top.
    float HorizontalPosition() { return Position(0); }
    float VerticalPosition() { return Position(1); }
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }
    // Brings a node of the content as near as the ends allow to `place` of the view: its middle at 0.5, nearer its
    // top (or left) below that.
    void ScrollTo(Node& node, float place = 0.5f);
    // The positions, as HorizontalPosition and VerticalPosition give them, that ScrollTo would leave.
    Vec2 PositionsFor(Node& node, float place = 0.5f);

    // Of the content, in canvas units a second.
    Vec2 Velocity() const { return m_Velocity; }
    void StopMovement() { m_Velocity = {0, 0}; }
    bool IsDragging() const { return m_Dragging; }

    bool TakesPress() const override { return false; }
    void OnPointerDownWithin() override { StopMovement(); }
    bool TakesDrag(Vec2 direction) const override;
    void OnBeginDrag(const UiPointer& pointer) override;
    void OnDrag(const UiPointer& pointer) override;
    void OnEndDrag(const UiPointer&) override { m_Dragging = false; }
    bool OnWheel(float notches) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool Moves(int axis) const { return m_Direction != (axis == 0 ? Direction::Vertical : Direction::Horizontal); }
    // The anchored positions that the content may rest at.
    Rect Range();
    float Position(int axis);
    void SetPosition(int axis, float position);
    void MoveTo(Vec2 position);
    Vec2 TargetOf(Node& node, float place);
    void Coast(float seconds);

    Ref<UiRect> m_Content;
    Direction m_Direction = Direction::Vertical;
    Vec2 m_Velocity{0, 0};
    Vec2 m_LastPosition{0, 0};
    // From the pointer to the content's position, while it is held.
    Vec2 m_Grip{0, 0};
    bool m_Dragging = false;
};
