#pragma once

#include <string>

class Stage;

// Watches random input for a stuck screen: one whose look does not change for a minute of game time while taps and
// drags keep arriving. The look is what a player reads, not where it is drawn: the scene, the popups open, each
// control and text that shows with its words and whether it takes a tap, and in a run where the hero and the enemies
// stand and how they fare. A spinner that turns or a button that pulses is no change; a run that plays on, a clock
// that ticks or a popup that opens is. A screen that ignores a tap beside its buttons is not stuck, since the random
// input taps its buttons too; one whose buttons all lead nowhere is.
class StuckWatch {
public:
    static constexpr double kLimitSeconds = 60;

    explicit StuckWatch(const Stage& stage);

    // After each input: fails, naming the screen, once its look has held for the limit.
    void AfterInput();

private:
    const Stage& m_Stage;
    std::string m_Look;
    int m_Since = 0;
    int m_Inputs = 0;
};
