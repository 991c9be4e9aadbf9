// The autoplay command: a bot that plays the run on screen as a player would, through the same taps and stick, and
// reads only what the run shows of itself. See docs/playtest.md.

#include "combat/input/hero_control_event_handler.h"
#include "engine/time/time.h"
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

InGameBase* CurrentRun() {
    return InGameManager::HasInstance() ? InGameManager::getInstance().GetCurrentGameBase() : nullptr;
}

UiJoystick* StickOf(InGameBase& run) {
    HeroControlEventHandler* control = run.m_HeroControlEventHandler.Get();
    return control && control->IsActive() ? control->m_MoveJoystick.Get() : nullptr;
}

class Bot {
public:
    explicit Bot(bool stands) : m_Stands(stands) {}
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
            switch (m_LastAnswer) {
                case PopupAnswer::Result:
                    return false;
                case PopupAnswer::Tapped:
                case PopupAnswer::Waiting:
                    stage.RunFrames();
                    return true;
                case PopupAnswer::None:
                    break;
            }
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
    PopupAnswer m_LastAnswer = PopupAnswer::None;
    int m_SincePopupLook = kPopupLookEvery;
    PopupAnswers m_Popups;
    FieldWatcher m_Watcher;
    Steering m_Steering;
    Thumb m_Thumb;
};

// autoplay SECONDS [stand] [until NAME]: plays until that much real time has passed and no popup is up or on its way,
// or until the result screen shows, or NAME shows before the bot answers it. A bot that stands answers the popups and
// never touches the stick.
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
    Bot bot(stands);
    const double end = Time::RealNow() + seconds;
    // A popup that is up when the time runs out is answered, for a little longer at most.
    const double latest = end + kAnswerGrace;
    while (until.empty() || !IsPresent(until)) {
        const double now = Time::RealNow();
        if ((now >= end && bot.IsQuiet()) || now >= latest || !bot.Play(stage)) break;
    }
}

const CommandRegistrar kCommands[] = {{"autoplay", Autoplay}};

}  // namespace
