// The autoplay command: a bot that plays the run on screen as a player would, through the same taps and stick, and
// reads only what the run shows of itself. See docs/playtest.md.

#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/inspect.h"
#include "foundation/util/string_utils.h"
#include "playtest/autoplay/bot.h"
#include "playtest/command.h"
#include "playtest/sight.h"

namespace {

constexpr int kFramesBetweenWorldLooks = 15;

constexpr double kAnswerGrace = 20;

// autoplay SECONDS [stand] [until NAME]: plays until that much real time has passed and no popup is up or on its way,
// or until the result screen shows; with a NAME, until that shows before the bot answers it, going on past the result
// screen. NAME may be several, joined by "|": the first of them to show ends it. A bot that stands answers the popups
// and never touches the stick.
void Autoplay(Stage& stage, Arguments& arguments) {
    const double seconds = arguments.Number();
    bool stands = false;
    std::string until;
    while (!arguments.AtEnd()) {
        const std::string word = arguments.Word();
        if (word == "stand") {
            stands = true;
        } else if (word == "until") {
            until = arguments.Word();
        } else {
            Fail("\"{}\" is neither \"stand\" nor \"until\"", word);
        }
    }
    Bot bot(stands, !until.empty());
    const double end = Time::RealNow() + seconds;
    // A popup that is up when the time runs out is answered, for a little longer at most.
    const double latest = end + kAnswerGrace;
    // A scene counts once it is the current one, not while it loads.
    const std::vector<std::string> names = StringUtils::Split(until, '|');
    // The world's pictures are looked at four times a second only: looking every frame would slow every play that waits
    // for a control.
    int frames = 0;
    const auto shows = [&] {
        const bool lookAtWorld = frames++ % kFramesBetweenWorldLooks == 0;
        return std::ranges::any_of(names, [lookAtWorld](const std::string& name) {
            return Scenes::Current() == name || !Ui::FindActive(name).empty() ||
                   (lookAtWorld && !WorldPictureBoxes(name).empty());
        });
    };
    while (until.empty() || !shows()) {
        const double now = Time::RealNow();
        if ((now >= end && bot.IsQuiet()) || now >= latest || !bot.Play(stage)) break;
    }
}

const CommandRegistrar kCommands[] = {{"autoplay", Autoplay}};

}  // namespace
