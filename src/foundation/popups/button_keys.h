#pragma once

#include "engine/scene/component.h"

class UiButton;

// On a popup: ← → (or A D) light its buttons in turn, in reading order, and Enter or Space presses the lit one, so
// that a keyboard reaches every button that a tap reaches. The first press lights the button at that end that spends
// nothing; nothing is lit until then, so that Enter keeps the popup's own meaning (its one way on) until an arrow is
// pressed, and a button that spends rubies or money is pressed by Enter only once arrows have lit it on purpose. While
// the popup pops in (OpeningGuard) the keys do nothing: a stroke meant for the screen before is not taken.
class ButtonKeys : public Component {
public:
    void Update() override;
    void OnDisable() override { Light({}); }

    // The lit button, if any.
    Ref<UiButton> Lit() const { return m_Lit; }

private:
    void Step(int step);
    void Light(Ref<UiButton> button);

    Ref<UiButton> m_Lit;
    Ref<Node> m_Ring;
};

// Marks a button that spends rubies or money, which the keys never light first.
class SpendingButton : public Component {};
