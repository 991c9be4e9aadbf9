#pragma once

#include "engine/ui/ui_control.h"

// A small floating panel that the player drags anywhere; let go, it glides to the nearest edge of its parent. A tap
// that is no drag calls m_OnClick. Its anchors sit at the parent's middle, which its positions are measured from.
class DragableUI : public UiControl {
public:
    Action<> m_OnClick;

    void OnCreate() override;

    // To the edge nearest its current place, or, `immediately`, at once to its resting place as a share of the
    // parent's size (after the parent has changed its size). Left and right win only when strictly nearer.
    void UpdatePosition(bool immediately);
    // Where it rests until it is first dragged, as a share of the parent's size from its middle: the right edge's
    // middle unless given.
    void RestAt(Vec2 share) {
        restingPlace = share;
        normalizedPosition = share;
    }

    bool TakesDrag(Vec2) const override { return true; }
    void OnBeginDrag(const UiPointer& pointer) override;
    void OnDrag(const UiPointer& pointer) override;
    void OnEndDrag(const UiPointer& pointer) override;
    void OnPointerClick(const UiPointer& pointer) override;

private:
    Routine Glide(Vec2 target);
    Vec2 ParentSize() const;

    Ref<UiRect> popupTransform;
    Ref<UiRect> canvasTR;
    Vec2 halfSize{0, 0};
    Vec2 restingPlace{0.5f, 0};
    Vec2 normalizedPosition{0.5f, 0};
    bool isPopupBeingDragged = false;
    RoutineHandle m_Glide;
};
