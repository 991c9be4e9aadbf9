#pragma once

#include "engine/core/callback.h"
#include "engine/ui/ui_element.h"

// One finger, or the mouse, from its press to its release. In the screen's pixels.
struct UiPointer {
    int id = 0;
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    // Since the last move.
    Vec2 delta{0, 0};
};

// Something that answers the pointer anywhere in its rectangle, with or without a picture there.
//
// A press goes to the nearest node, at or above the one hit, with a control that takes presses. Once the pointer has
// moved a little, the nearest node that takes a drag in that direction gets it; if that is another node, the press
// ends without a click. So a button in a list can be tapped, and the list can be dragged by it.
class UiControl : public UiElement {
public:
    // False also inside a group that is switched off.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    bool CatchesPointer(Vec2) override { return true; }

    virtual bool TakesPress() const { return true; }
    virtual void OnPointerDown(const UiPointer&) {}
    // The pointer that pressed it moved, however little.
    virtual void OnPointerMove(const UiPointer&) {}
    virtual void OnPointerUp(const UiPointer&) {}
    virtual void OnPointerClick(const UiPointer&) {}

    // The pointer went down on it or on anything below it, whoever takes the press.
    virtual void OnPointerDownWithin() {}

    virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnBeginDrag(const UiPointer&) {}
    virtual void OnDrag(const UiPointer&) {}
    virtual void OnEndDrag(const UiPointer&) {}

    // Returns whether it used the wheel; otherwise the controls above it are asked.
    virtual bool OnWheel(float /*notches*/) { return false; }

protected:
    // Greys and dims a control that was switched off itself.
    void DecorateDisabled(UiDrawState& state) const;

private:
    bool m_Interactable = true;
};

// Hands the pointer on as events, for a component that is no control itself. It takes drags only if one is listened to.
class UiPointerEvents final : public UiControl {
public:
    Event<const UiPointer&> m_OnDown, m_OnUp, m_OnClick, m_OnBeginDrag, m_OnDrag, m_OnEndDrag;

    void OnPointerDown(const UiPointer& pointer) override { m_OnDown(pointer); }
    void OnPointerUp(const UiPointer& pointer) override { m_OnUp(pointer); }
    void OnPointerClick(const UiPointer& pointer) override { m_OnClick(pointer); }
    bool TakesDrag(Vec2) const override {
        return m_OnBeginDrag.HasListeners() || m_OnDrag.HasListeners() || m_OnEndDrag.HasListeners();
    }
    void OnBeginDrag(const UiPointer& pointer) override { m_OnBeginDrag(pointer); }
    void OnDrag(const UiPointer& pointer) override { m_OnDrag(pointer); }
    void OnEndDrag(const UiPointer& pointer) override { m_OnEndDrag(pointer); }
};
