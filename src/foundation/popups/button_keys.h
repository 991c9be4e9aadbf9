#pragma once

#include "engine/scene/component.h"

class UiButton;

// On a popup: ← → (or A D) light its buttons in turn, in reading order, and Enter or Space presses the lit one, so
// that a keyboard reaches every button that a tap reaches. The first press lights the button at that end that spends
// nothing; nothing is lit until then, so that Enter keeps the popup's own meaning (its one way on) until an arrow is
// pressed, and a button that spends rubies or money is pressed by Enter only once arrows have lit it on purpose (or
// a lesson's press, which chose the purchase, has opened the popup: see ChosenPurchase). While
// the popup pops in (OpeningGuard) the keys do nothing: a stroke meant for the screen before is not taken.
class ButtonKeys : public Component {
public:
    // For as long as one lives, a popup that opens lights its button that spends as soon as a tap could reach it: the
    // press that opened it (a lesson's, which leads the player to a purchase) has chosen that purchase already, and
    // Enter goes on with it.
    class ChosenPurchase {
    public:
        ChosenPurchase() { ++s_Chosen; }
        ~ChosenPurchase() { --s_Chosen; }
        ChosenPurchase(const ChosenPurchase&) = delete;
        ChosenPurchase& operator=(const ChosenPurchase&) = delete;
    };

    void OnEnable() override { m_LightSpending = s_Chosen > 0; }
    void Update() override;
    void OnDisable() override { Light({}); }

    // The lit button, if any.
    Ref<UiButton> Lit() const { return m_Lit; }

private:
    void Step(int step);
    void LightSpending();
    void Light(Ref<UiButton> button);

    static inline int s_Chosen = 0;

    Ref<UiButton> m_Lit;
    Ref<Node> m_Ring;
    bool m_LightSpending = false;
};

// Marks a button that spends rubies or money, which the keys never light first.
class SpendingButton : public Component {};
