#pragma once

#include "engine/ui/ui_element.h"

// Fades, greys or switches off everything at and below its node at once.
class UiGroup final : public UiElement {
public:
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = Clamp01(alpha); }
    void SetGrey(bool grey) { m_Grey = grey; }
    // Off, the controls inside still stop the pointer but do nothing.
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    // Off, the pointer passes through to whatever lies behind.
    bool BlocksPointer() const { return m_BlocksPointer; }
    void SetBlocksPointer(bool blocks) { m_BlocksPointer = blocks; }

    void Decorate(UiDrawState& state) override {
        state.tint.a *= m_Alpha;
        state.grey |= m_Grey;
    }

private:
    float m_Alpha = 1;
    bool m_Grey = false;
    bool m_Interactable = true;
    bool m_BlocksPointer = true;
};

// Children are seen, and can be tapped, only inside this node's rectangle.
class UiMask final : public UiElement {};
