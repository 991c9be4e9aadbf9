/*
 * Playtest commands that let game time pass, move the clock, restart the game or change the scene.
 * Each handler reads its arguments in the order they are written and acts on the stage, and the
 * table at the end ties it to its word.
 */
#include "engine/scene/scenes.h"
#include "playtest/command.h"
#include "playtest/sight.h"

namespace {

constexpr double kDefaultPatience = 30;

void Wait(Stage& stage, Arguments& arguments) {
    stage.RunSeconds(arguments.Number());
}

void WaitFor(Stage& stage, Arguments& arguments) {
    const std::string name = arguments.Word();
    // The limit may be left out, but it has to follow the name.
    const double limit = arguments.NumberOr(kDefaultPatience);
    if (!stage.RunUntil([&] { return IsPresent(name); }, limit)) Fail("no {} after {} s", name, limit);
}

void WaitGone(Stage& stage, Arguments& arguments) {
    const std::string name = arguments.Word();
    const double limit = arguments.NumberOr(kDefaultPatience);
    if (!stage.RunUntil([&] { return !IsPresent(name); }, limit)) Fail("{} is still there after {} s", name, limit);
}

void MoveClock(Stage& stage, Arguments& arguments) {
    stage.MoveClock(TimeSpan::FromSeconds(arguments.Number()));
}

void Restart(Stage& stage, Arguments&) {
    stage.Restart();
}

void OpenScene(Stage& stage, Arguments& arguments) {
    Scenes::Load(arguments.Word());
    // Frames run here so that the next command does not meet the scene in the very frame of its
    // load.
    stage.RunFrames(2);
}

const CommandRegistrar kCommands[] = {
    {"wait", Wait},       {"wait-for", WaitFor}, {"wait-gone", WaitGone},
    {"clock", MoveClock}, {"restart", Restart},  {"scene", OpenScene},
};

}  // namespace
