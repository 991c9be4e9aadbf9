// back-home [SECONDS]: finds the way home from whatever is on screen, as a player would, and fails loudly, listing
// what shows, when a screen holds on. See docs/playtest.md.

#include <algorithm>
#include <optional>

#include <fmt/ranges.h>

#include "combat/hero/hero_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/inspect.h"
#include "foundation/scenes/scene_config.h"
#include "foundation/text/language_utils.h"
#include "playtest/autoplay/popups.h"
#include "playtest/command.h"
#include "playtest/screen_reading.h"
#include "playtest/sight.h"
#include "run/core/in_game_manager.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"

namespace {

// Enough for a run without an exit to be lost standing still.
constexpr double kDefaultSeconds = 900;
// How long a run is played on before its exit is tried again.
constexpr double kPlayOnSeconds = 30;
// How long a run played on standing may leave the hero unhurt and killing nothing before it is played on moving: as
// long as a screen may hold under random input before it counts as stuck.
constexpr double kStalledSeconds = 60;
// How long a step gets to show its effect, as a popup slides in or out.
constexpr double kStepSeconds = 1;

// Home with nothing over it: its Start button takes a tap (not the start of a daily event's card over it).
bool AtHome() {
    return Scenes::Current() == SceneConfig::SCENE_HOME && FindTapPoint("PanelBattle/BtnStart");
}

InGameBase* CurrentRun() {
    return InGameManager::HasInstance() ? InGameManager::getInstance().GetCurrentGameBase() : nullptr;
}

bool InRun() {
    return CurrentRun() != nullptr;
}

bool TapIfThere(Stage& stage, std::string_view name) {
    const std::optional<Vec2> point = SettledPoint(stage, [&] { return FindTapPoint(name); });
    if (!point) return false;
    stage.Tap(*point);
    return true;
}

// Whether an open message asks the question, in the language shown.
bool Asks(std::string_view nameCode, std::string_view english, LanguageCategory category) {
    const std::string question = LanguageUtils::GetLocalizeString(nameCode, english, category);
    for (const Ref<Node>& popup : Ui::FindActive("PopupMessage")) {
        if (Ui::TextOf(*popup).find(question) != std::string::npos) return true;
    }
    return false;
}

// The question that the settings' exit asks.
bool AsksToExit() {
    return Asks("title_quit_level", "Exit level?", LanguageCategory::Ingame);
}

// The question whether to quit the game, which the back key asks at home.
bool AsksToQuit() {
    return Asks("exit_game_msg", "Do you want to exit?", LanguageCategory::Common);
}

// Plays on a run that cannot be left: standing, to be lost, until a minute of it has gone by with the hero neither hurt
// nor killing, as with no enemy on the field or none that comes near it; from then on moving, as the bot fights, to
// meet them.
class PlayOn {
public:
    void Spell(Stage& stage, double seconds) {
        const double start = Time::RealNow();
        const Standing before = ReadStanding();
        RunLine(stage, fmt::format("autoplay {}{} until \"{}|{}\"", std::min(seconds, kPlayOnSeconds),
                                   m_Moves ? "" : " stand", SceneConfig::SCENE_HOME, SceneConfig::SCENE_EVENT));
        if (m_Moves || !InRun()) return;
        const Standing after = ReadStanding();
        if (after.hp < before.hp || after.kills != before.kills) {
            m_StalledSince.reset();
            return;
        }
        if (!m_StalledSince) m_StalledSince = start;
        m_Moves = Time::RealNow() - *m_StalledSince >= kStalledSeconds;
    }

private:
    // What a run played on standing comes to its end by: the hero's hit points, which the enemies take, and the
    // enemies it kills.
    struct Standing {
        float hp = 0;
        int kills = 0;
    };

    static Standing ReadStanding() {
        Standing standing{.kills = GameDataManager::getInstance().m_KilledEnemiesTotal};
        const InGameBase* run = CurrentRun();
        if (run && run->m_Hero && run->m_Hero->m_HeroDataCurrent) standing.hp = run->m_Hero->m_HeroDataCurrent->m_HP;
        return standing;
    }

    std::optional<double> m_StalledSince;
    bool m_Moves = false;
};

// Out through the pause, the settings' exit and the question's yes, from whichever of them shows, once a message over
// the run has its OK and what covers the pause is closed: the store's sheet by its Cancel, a shop or an offer opened
// over the run by the buttons that close most popups. A run without an exit, as the first one is, or whose pause a
// popup covers, is played on for a while, then tried again, and so past its result screen, to home or to the event
// scene that a world event's run goes back to.
void LeaveRun(Stage& stage, double seconds, PlayOn& playOn) {
    if (TapIfThere(stage, "PopupMessage/BtnMiddle") || TapIfThere(stage, "BtnStoreCancel")) return;
    if (!FindTapPoint("BtnPause") && PopupAnswers().AnswerAny(stage) == PopupAnswer::Tapped) return;
    TapIfThere(stage, "BtnPause");
    TapIfThere(stage, "PopupSettingInGame/BtnExitBattle");
    if (AsksToExit() && TapIfThere(stage, "PopupMessage/BtnLeft")) return;
    playOn.Spell(stage, seconds);
}

// An open drop-down list or tooltip first, by a tap beside it; the question whether to quit, by its cancel; home's
// Battle tab from another tab, and its story from the daily challenge; then the back key, then the buttons that close
// most popups, then a reveal's Skip all (it has no close and leaves the back key alone), then the screen's back arrow.
// Once the back key has asked to quit, it is left out: what holds home then takes no back key.
void StepBack(Stage& stage, PopupAnswers& answers, int step, bool& backKeyQuits) {
    if (FindTapPoint("Outside")) TapIfThere(stage, "Outside");
    if (AsksToQuit() && TapIfThere(stage, "PopupMessage/BtnLeft")) {
        backKeyQuits = true;
        return;
    }
    if (Scenes::Current() == SceneConfig::SCENE_HOME) {
        if (Ui::FindActive("PanelBattle").empty() && TapIfThere(stage, "BtnBattle")) return;
        if (FindTapPoint("PanelBattle/BtnToMainStory") && TapIfThere(stage, "PanelBattle/BtnToMainStory")) return;
    }
    if (step % 2 == 0 && !backKeyQuits) {
        Input::FeedKey(Key::Escape, true);
        stage.RunFrames();
        Input::FeedKey(Key::Escape, false);
        stage.RunFrames();
    } else if (answers.AnswerAny(stage) != PopupAnswer::Tapped) {
        // Looked for first: waiting for a control that is not there to settle would let the game run on.
        if (!FindTapPoint("PopupChestOpen2/BtnSkipAll") || !TapIfThere(stage, "PopupChestOpen2/BtnSkipAll"))
            TapIfThere(stage, "BtnBack");
    }
}

// What holds the way: the popups open, or the screen itself when none is.
std::string Blocker() {
    const std::vector<std::string> names = OpenPopupNames();
    return names.empty() ? "the screen itself, with no popup open" : fmt::format("{}", fmt::join(names, ", "));
}

void BackHome(Stage& stage, Arguments& arguments) {
    const double end = Time::RealNow() + arguments.NumberOr(kDefaultSeconds);
    PopupAnswers answers;
    bool backKeyQuits = false;
    PlayOn playOn;
    for (int step = 0; !AtHome() && Time::RealNow() < end; ++step) {
        if (InRun()) {
            LeaveRun(stage, end - Time::RealNow(), playOn);
        } else {
            playOn = {};
            StepBack(stage, answers, step, backKeyQuits);
        }
        stage.RunSeconds(kStepSeconds);
    }
    if (!AtHome()) {
        Fail("home cannot be reached from scene {}, held by {}; showing:{}", Scenes::Current(), Blocker(),
             ShowingLines());
    }
}

const CommandRegistrar kCommands[] = {{"back-home", BackHome}};

}  // namespace
