#include "engine/core/services.h"
#include "engine/input/input.h"
#include "platform/clipboard.h"
#include "playtest/command.h"
#include "playtest/stage.h"

namespace {

// Types what the game copied, as a player pastes it: a code that the play cannot know beforehand.
void Paste(Stage& stage, Arguments&) {
    const std::string text = Services::Get<Clipboard>().GetText();
    if (text.empty()) Fail("the clipboard is empty");
    Input::FeedText(text);
    stage.RunFrames();
}

const CommandRegistrar kCommands[] = {
    {"paste", Paste},
};

}  // namespace
