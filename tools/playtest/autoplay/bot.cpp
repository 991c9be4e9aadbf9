#include "playtest/autoplay/bot.h"

#include "combat/input/hero_control_event_handler.h"
#include "engine/time/time.h"
#include "playtest/sight.h"
#include "playtest/stage.h"
#include "run/core/in_game_manager.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"

namespace {

// How often, in frames, the bot looks for a popup while the stick is free.
constexpr int kPopupLookEvery = 6;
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

}  // namespace

Bot::Bot(bool stands, bool goesOn) : m_Stands(stands), m_GoesOn(goesOn), m_SincePopupLook(kPopupLookEvery) {}

bool Bot::Play(Stage& stage) {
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
    // A thumb that is up looks for the stick once a frame: here, and again as it steers unless a popup was tried.
    const bool holds = m_Thumb.Holds();
    const std::optional<Vec2> reached = holds ? std::nullopt : Thumb::Reach(stick);
    m_WithoutStick = holds || reached ? 0 : m_WithoutStick + Stage::kFrame;
    const bool triesPopup = run && m_WithoutStick > kUnknownPopupSeconds;
    if (triesPopup && m_Popups.AnswerAny(stage) == PopupAnswer::Tapped) {
        m_WithoutStick = 0;
        stage.RunFrames();
        return true;
    }
    const Vec2 direction = field && !m_Stands ? m_Steering.Choose(*field, frameSeconds) : Vec2{0, 0};
    m_Thumb.Steer(field ? stick : nullptr, direction, holds || triesPopup ? nullptr : &reached);
    stage.RunFrames();
    return true;
}

bool Bot::IsQuiet() const {
    if (m_LastAnswer != PopupAnswer::None || InGameManager::IS_SHOWING_POPUP_PERK) return false;
    const GameDataManager& run = GameDataManager::getInstance();
    return !run.isLevelingUp && run.m_PopupPerkOrder.empty();
}
