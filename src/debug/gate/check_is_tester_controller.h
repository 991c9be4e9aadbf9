#pragma once

#include "engine/scene/component.h"

// The tester gate, on a control that the player can tap: a tester's tap turns cheat mode on for the rest of the app's
// life and opens the debug panel, or closes it when it is open. Anyone else's tap does nothing.
class CheckIsTesterController : public Component {
public:
    // A tester's every tap reaches the gate's count.
    static constexpr int kTapsToOpen = 1;
    // Taps further apart than this start counting again.
    static constexpr float kCountReset = 2;

    void OnClickAva();
    void ResetCountClick() { m_CountClickAva = 0; }

    void OnStart() override { ResetCountClick(); }

    int m_CountClickAva = 0;
};
