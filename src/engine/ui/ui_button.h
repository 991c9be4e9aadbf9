#pragma once

#include "engine/ui/ui_control.h"

// Dips while it is pressed, turns grey while it is not interactable, and reports taps.
class UiButton : public UiControl {
public:
    Event<> m_OnClick;

    // Raised for every button that is not silent, before its own event: the place for the game's click sound.
    static Event<UiButton&>& AnyClicked();

    // As if tapped; does nothing when it is inactive or not interactable.
    void Click();
    // The button whose click is being handled, while its listeners run: what a message can be shown beside.
    static Ref<UiButton> Clicking();
    // Off for a backdrop, or a button that animates itself.
    void SetDips(bool dips) { m_Dips = dips; }
    void SetSilent(bool silent) { m_Silent = silent; }

    void OnPointerDown(const UiPointer&) override { SetPressed(true); }
    void OnPointerUp(const UiPointer&) override { SetPressed(false); }
    void OnPointerClick(const UiPointer&) override { Click(); }
    void Decorate(UiDrawState& state) override;

protected:
    virtual void Clicked() { m_OnClick(); }
    void OnDisable() override;

private:
    void SetPressed(bool pressed);

    bool m_Pressed = false;
    bool m_Dips = true;
    bool m_Silent = false;
    // On the real clock.
    std::optional<float> m_ReleasedAt;
};
