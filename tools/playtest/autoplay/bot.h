#pragma once

#include <optional>

#include "playtest/autoplay/field.h"
#include "playtest/autoplay/popups.h"
#include "playtest/autoplay/steering.h"
#include "playtest/autoplay/thumb.h"

class Stage;

// The bot of `autoplay`: one frame at a time it answers the popups of the run and steers the hero with the run's own
// stick, reading only what the run shows of itself. See docs/playtest.md.
class Bot {
public:
    // A bot that stands never touches the stick; one that goes on past the result screen taps Continue there, and
    // answers what follows.
    Bot(bool stands, bool goesOn);
    ~Bot() { m_Thumb.Lift(); }

    // One frame of play; false once the result screen shows.
    bool Play(Stage& stage);
    // No popup was up when the bot last looked, and none is on its way.
    bool IsQuiet() const;

private:
    bool m_Stands;
    bool m_GoesOn;
    PopupAnswer m_LastAnswer = PopupAnswer::None;
    int m_SincePopupLook;
    double m_WithoutStick = 0;             // real seconds that no stick could be reached
    std::optional<double> m_WaitingSince;  // real time since which a known popup has had no control to tap
    PopupAnswers m_Popups;
    FieldWatcher m_Watcher;
    Steering m_Steering;
    Thumb m_Thumb;
};
