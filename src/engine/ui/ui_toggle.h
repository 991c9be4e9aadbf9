#pragma once

#include "engine/ui/ui_button.h"

// A button that is on or off, and shows one of two nodes to say which.
class UiToggle final : public UiButton {
public:
    Event<bool> m_OnChanged;

    bool IsOn() const { return m_On; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on) { Set(on, false); }
    // Either may be none.
    void SetLooks(Ref<Node> on, Ref<Node> off);

protected:
    void Clicked() override;

private:
    void Set(bool on, bool notify);
    void ShowState();

    bool m_On = false;
    Ref<Node> m_OnLook;
    Ref<Node> m_OffLook;
};

// Of the toggles below its node at most one is on, and a tap cannot turn that one off.
class UiToggleGroup final : public Component {};
