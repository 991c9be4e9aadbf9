// The autoplay command: a bot that plays the run on screen as a player would, through the same taps and stick, and
// reads only what the run shows of itself. See docs/playtest.md.

#include "combat/input/hero_control_event_handler.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/inspect.h"
#include "playtest/autoplay/field.h"
#include "playtest/autoplay/popups.h"
#include "playtest/autoplay/steering.h"
#include "playtest/autoplay/thumb.h"
#include "playtest/command.h"
#include "playtest/sight.h"
#include "run/core/in_game_manager.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"

namespace {

// How often, in frames, the bot looks for a popup while the stick is free.
constexpr int kPopupLookEvery = 6;
constexpr double kAnswerGrace = 20;
constexpr std::string_view kContinue = "UIMissionComplete/BtnContinue";
// How long a popup that the bot does not know may keep the stick away before the bot tries to close it.
constexpr double kUnknownPopupSeconds = 2;
// How long a known popup may wait on controls that do not come, as when another popup stands over it.
constexpr double kCoveredPopupSeconds = 10;

InGameBase* CurrentRun() {
    return InGameManager::HasInstance() ? InGameManager::getInstance().GetCurrentGameBase() : nullptr;
}

UiJoystick* StickOf(InGameBase& run) {
    HeroControlEventHandler* control = run.m_HeroControlEventHandler.Get();
    return control && control->IsActive() ? control->m_MoveJoystick.Get() : nullptr;
}

class Bot {
public:
    // A bot that goes on past the result screen taps Continue there, and answers what follows.
    Bot(bool stands, bool goesOn) : m_Stands(stands), m_GoesOn(goesOn) {}
    ~Bot() { m_Thumb.Lift(); }

    // One frame of play; false once the result screen shows.
    bool Play(Stage& stage) {
        InGameBase* run = CurrentRun();
        const float frameSeconds = Stage::kFrame * Time::Scale();
        const std::optional<Field> field = run ? m_Watcher.Look(*run, frameSeconds) : std::nullopt;
        UiJoystick* stick = run ? StickOf(*run) : nullptr;

        if (!stick || ++m_SincePopupLook >= kPopupLookEvery) {
            m_SincePopupLook = 0;
            m_Thumb.Lift();
            m_LastAnswer = m_Popups.Answer(stage, field ? field->health : 1);
            if (m_LastAnswer != PopupAnswer::Waiting) m_WaitingSince.reset();
            switch (m_LastAnswer) {
                case PopupAnswer::Result:
                    if (!m_GoesOn) return false;
                    if (const std::optional<Vec2> point = FindTapPoint(kContinue)) {
                        stage.Tap(*point);
                        return true;
                    }
                    break;
                case PopupAnswer::Waiting:
                    if (!m_WaitingSince) m_WaitingSince = Time::RealNow();
                    if (Time::RealNow() - *m_WaitingSince > kCoveredPopupSeconds &&
                        m_Popups.AnswerAny(stage) == PopupAnswer::Tapped) {
                        m_WaitingSince.reset();
                    }
                    [[fallthrough]];
                case PopupAnswer::Tapped:
                    stage.RunFrames();
                    return true;
                case PopupAnswer::None:
                    break;
            }
        }
        m_WithoutStick = m_Thumb.Holds() || Thumb::Reach(stick) ? 0 : m_WithoutStick + Stage::kFrame;
        if (run && m_WithoutStick > kUnknownPopupSeconds && m_Popups.AnswerAny(stage) == PopupAnswer::Tapped) {
            m_WithoutStick = 0;
            stage.RunFrames();
            return true;
        }
        const Vec2 direction = field && !m_Stands ? m_Steering.Choose(*field, frameSeconds) : Vec2{0, 0};
        m_Thumb.Steer(field ? stick : nullptr, direction);
        stage.RunFrames();
        return true;
    }

    // No popup was up when the bot last looked, and none is on its way.
    bool IsQuiet() const {
        if (m_LastAnswer != PopupAnswer::None || InGameManager::IS_SHOWING_POPUP_PERK) return false;
        const GameDataManager& run = GameDataManager::getInstance();
        return !run.isLevelingUp && run.m_PopupPerkOrder.empty();
    }

private:
    bool m_Stands;
    bool m_GoesOn;
    PopupAnswer m_LastAnswer = PopupAnswer::None;
    int m_SincePopupLook = kPopupLookEvery;
    double m_WithoutStick = 0;             // real seconds that no stick could be reached
    std::optional<double> m_WaitingSince;  // real time since which a known popup has had no control to tap
    PopupAnswers m_Popups;
    FieldWatcher m_Watcher;
    Steering m_Steering;
    Thumb m_Thumb;
};

// autoplay SECONDS [stand] [until NAME]: plays until that much real time has passed and no popup is up or on its way,
// or until the result screen shows; with a NAME, until that shows before the bot answers it, going on past the result
// screen. A bot that stands answers the popups and never touches the stick.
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
    const auto shows = [&] { return Scenes::Current() == until || !Ui::FindActive(until).empty(); };
    while (until.empty() || !shows()) {
        const double now = Time::RealNow();
        if ((now >= end && bot.IsQuiet()) || now >= latest || !bot.Play(stage)) break;
    }
}

const CommandRegistrar kCommands[] = {{"autoplay", Autoplay}};

}  // namespace
