#pragma once

#include <optional>

#include "engine/core/math.h"

class UiJoystick;

// The bot's thumb on the run's stick. It goes through the same input as a player's finger, on a pointer of its own,
// so taps on popups still come with the first: it presses where a tap reaches the stick, pulls it the chosen way,
// and lifts whenever the stick is hidden or covered.
class Thumb {
public:
    static constexpr int kPointer = 1;

    // A zero direction holds the stick centred. Without a stick that a finger can reach, the thumb lifts. `reached` is
    // what Reach gave for this stick on this frame, when the caller has asked already: a look at the screen is dear.
    void Steer(UiJoystick* stick, Vec2 direction, const std::optional<Vec2>* reached = nullptr);
    void Lift();
    // Where a finger going down would take the stick; none while the stick is hidden or covered.
    static std::optional<Vec2> Reach(UiJoystick* stick);
    bool Holds() const { return m_Pressed.has_value(); }

private:
    std::optional<Vec2> m_Pressed;  // where the thumb went down, in screen pixels
    Vec2 m_Pull{0, 0};
};
