#pragma once

#include <optional>

class Stage;
namespace Ui {
class Shown;
}

// What the bot made of the popups on screen.
enum class PopupAnswer {
    None,     // nothing stops the run
    Tapped,   // a control was tapped
    Waiting,  // a popup is up, and none of its controls can be tapped yet
    Result,   // the result screen shows: the run is over
};

// Answers the popups that stop a run as a fair player would, one tap at a time through real hit-testing: the best
// card of a perk offer once it has had a moment to read them, a spin and a collect on the chest's wheel, a revive when
// it is free (a ticket or an advert, never rubies), and a way back into the run from any other popup of the run.
class PopupAnswers {
public:
    PopupAnswer Answer(Stage& stage, float health);
    // For a popup that none of the answers know, which has kept the stick away for a while: its confirm or close
    // button, as a player would try.
    PopupAnswer AnswerAny(Stage& stage);

private:
    std::optional<PopupAnswer> AnswerPerkOffer(Stage& stage, const Ui::Shown& shown, float health);

    std::optional<double> m_ReadingSince;  // real time at which the perk offer on screen was first seen
};
