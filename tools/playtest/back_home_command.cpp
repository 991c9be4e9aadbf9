// back-home [SECONDS]: finds the way home from whatever is on screen, as a player would, and fails loudly, listing
// what shows, when a screen holds on. See docs/playtest.md.

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/inspect.h"
#include "foundation/scenes/scene_config.h"
#include "foundation/text/language_utils.h"
#include "playtest/autoplay/popups.h"
#include "playtest/command.h"
#include "playtest/sight.h"
#include "run/core/in_game_manager.h"

namespace {

// Enough for a run without an exit to be lost standing still.
constexpr double kDefaultSeconds = 900;
// How long a step gets to show its effect, as a popup slides in or out.
constexpr double kStepSeconds = 1;

// Home with nothing over it: its Start button takes a tap (not the start of a daily event's card over it).
bool AtHome() {
    return Scenes::Current() == SceneConfig::SCENE_HOME && FindTapPoint("PanelBattle/BtnStart");
}

bool InRun() {
    return InGameManager::HasInstance() && InGameManager::getInstance().GetCurrentGameBase();
}

bool TapIfThere(Stage& stage, std::string_view name) {
    const std::optional<Vec2> point = SettledPoint(stage, [&] { return FindTapPoint(name); });
    if (!point) return false;
    stage.Tap(*point);
    return true;
}

// The question that the settings' exit asks, in the language shown.
bool AsksToExit() {
    const std::string question =
        LanguageUtils::GetLocalizeString("title_quit_level", "Exit level?", LanguageCategory::Ingame);
    for (const Ref<Node>& popup : Ui::FindActive("PopupMessage")) {
        if (Ui::TextOf(*popup).find(question) != std::string::npos) return true;
    }
    return false;
}

// Out through the pause, the settings' exit and the question's yes, from whichever of them shows. A run without an
// exit, as the first one is, or whose pause a popup covers, is played on, standing, past its result screen, to home or
// to the event scene that a world event's run goes back to.
void LeaveRun(Stage& stage, double seconds) {
    TapIfThere(stage, "BtnPause");
    TapIfThere(stage, "PopupSettingInGame/BtnExitBattle");
    if (AsksToExit() && TapIfThere(stage, "PopupMessage/BtnLeft")) return;
    RunLine(stage, fmt::format("autoplay {} stand until \"{}|{}\"", seconds, SceneConfig::SCENE_HOME,
                               SceneConfig::SCENE_EVENT));
}

// An open drop-down list or tooltip first, by a tap beside it; home's Battle tab from another tab; then the back key,
// then the buttons that close most popups, then the screen's back arrow.
void StepBack(Stage& stage, PopupAnswers& answers, int step) {
    if (FindTapPoint("Outside")) TapIfThere(stage, "Outside");
    if (Scenes::Current() == SceneConfig::SCENE_HOME && Ui::FindActive("PanelBattle").empty() &&
        TapIfThere(stage, "BtnBattle"))
        return;
    if (step % 2 == 0) {
        Input::FeedKey(Key::Escape, true);
        stage.RunFrames();
        Input::FeedKey(Key::Escape, false);
        stage.RunFrames();
    } else if (answers.AnswerAny(stage) != PopupAnswer::Tapped) {
        TapIfThere(stage, "BtnBack");
    }
}

std::string Showing() {
    std::string lines;
    for (const Ui::VisibleItem& item : Ui::ListVisible()) {
        if (item.kind == Ui::VisibleItem::Kind::Control && !item.tappable) continue;
        lines += fmt::format("\n  {} \"{}\"", item.name, item.text);
    }
    return lines;
}

void BackHome(Stage& stage, Arguments& arguments) {
    const double end = Time::RealNow() + arguments.NumberOr(kDefaultSeconds);
    PopupAnswers answers;
    for (int step = 0; !AtHome() && Time::RealNow() < end; ++step) {
        if (InRun()) {
            LeaveRun(stage, end - Time::RealNow());
        } else {
            StepBack(stage, answers, step);
        }
        stage.RunSeconds(kStepSeconds);
    }
    if (!AtHome()) Fail("home cannot be reached from scene {}; showing:{}", Scenes::Current(), Showing());
}

const CommandRegistrar kCommands[] = {{"back-home", BackHome}};

}  // namespace
