#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"

class Component;
class UiLabel;

// The time left on an offer's button at home, read again each minute. Once the offer has lapsed the button hides
// itself, so that a player who leaves the home open never taps an offer that is gone. Each start replaces the
// countdown before it, which stops at its next tick.
class OfferCountdown {
public:
    // `timeLeft` answers the label's text, empty once the offer is over. Hides `button` at once when it is.
    void Start(Component& button, Ref<UiLabel> label, std::function<std::string()> timeLeft);

private:
    void Tick(int run);

    Component* m_Button = nullptr;
    Ref<UiLabel> m_Label;
    std::function<std::string()> m_TimeLeft;
    int m_Runs = 0;
};
