/*
 * Runs the first mission's lessons: a trigger starts a step after a delay, the step frees the
 * joystick and shows its hint, and a second trigger ends it and points to the next room. SetHero
 * binds the overlay to a hero, listens for its hits and locks the controls, so it has to come
 * before the step that unlocks them. The hold-device page is another way in: it pauses the run,
 * and its tap resumes it and starts the move step. Waits that must pass during a pause use real
 * seconds.
 */
#include "run/popups/tutorial/in_game_tutorial_controller.h"

#include <algorithm>

#include "analytics/log/progression_log.h"
#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_revive_fx.h"
#include "combat/input/hero_control_event_handler.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/config/db_tutorial.h"
#include "data/config/tutorial_running.h"
#include "data/config/tutorials.h"
#include "engine/animation/rig.h"
#include "engine/time/wall_clock.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_label.h"
#include "run/core/in_game_manager.h"
#include "run/popups/tutorial/tutorial_triggers.h"
#include "run/scene/in_game_base.h"

namespace {

constexpr float kTapHintDelay = 1.5f;
constexpr float kGuideWait = 2.5f;
// Real seconds given to the "go_out" animation before the guide is switched off.
constexpr float kGuideOut = 0.5f;
constexpr float kLowShare = 0.2f;  // of the maximum HP, at or under which a hit is topped up
constexpr float kTopUpShare = 0.1f;

}  // namespace

// Empty both when no tutorial has the code and when it has no steps, so callers test for empty
// text and fall back on a built-in English line.
std::string InGameTutorialController::GetTutString(const std::string& name_code) {
    const Shared<DBTutorial> tutorial = DBHelper::GetTutorialByNameCode(name_code);
    if (!tutorial) return "";
    // The steps come in ascending id: the first is the lesson's text.
    const Rows<DBTutorialAction> steps = DBHelper::GetTutorialActions(tutorial->tutorialId);
    return steps.empty() ? "" : TutorialMgr::GetMessage(*steps.front());
}

void InGameTutorialController::FindScene() {
    if (!m_SceneStoryMode) {
        if (InGameBase* scene = InGameManager::getInstance().GetCurrentGameBase()) m_SceneStoryMode = *scene;
    }
}

void InGameTutorialController::SetHero(HeroController& hero) {
    // The old subscription goes first, so that setting the same hero twice does not top it up
    // twice for one hit.
    if (m_Hero) m_Hero->m_OnHitted.Remove(this);
    m_Hero = hero;
    hero.m_OnHitted.Add(this, [this](const DamModel& damage) { OnHeroHitted(damage); });
    m_CurTut = TutCode::None;
    m_ListTutTriggers = FindAllOfType<TutTrigger>();
    for (const Ref<TutTrigger>& trigger : m_ListTutTriggers) trigger->GetNode().SetLocalScale(1.0f);
    // Binding a hero always hides the joystick and clears the current step; StartTut brings it
    // back for the move step.
    HideControlButtons();
}

// The run's controls are the joystick alone; a lesson hides it and shows it again when the hero may move.
void InGameTutorialController::HideControlButtons() {
    FindScene();
    if (m_SceneStoryMode && m_SceneStoryMode->m_UIHeroControl) m_SceneStoryMode->m_UIHeroControl->SetActive(false);
}

// The end of a step takes effect at once: delay and lockControl count only for a start.
bool InGameTutorialController::OnTriggerTut(HeroController& hero, TutCode code, TriggerPhase phase, float delay,
                                            bool lockControl) {
    if (!m_Hero) m_Hero = hero;
    FindScene();
    if (phase == TriggerPhase::EndTut) {
        OnEndTut(code);
        return true;
    }
    if (lockControl) {
        HideControlButtons();
        hero.StopControl();
    }
    return OnStartTut(hero, code, delay);
}

bool InGameTutorialController::OnTriggerTut(HeroController& hero, TutCode /*code*/, Action<> onClose) {
    if (!m_Hero) m_Hero = hero;
    FindScene();
    InGameManager::PauseGame();
    Show();
    OnCloseTut = std::move(onClose);
    return true;
}

bool InGameTutorialController::OnStartTut(HeroController& hero, TutCode code, float delay) {
    SetHero(hero);
    // The base Show is enough here, as SetHero has just run and the override's search for a hero
    // is not needed.
    SingletonPopup::Show();
    // The delayed start shares its handle with the guide's wait, so a zone that fires during the
    // delay replaces the pending start instead of adding a second one.
    RestartRoutine(m_ShowGuide, IStartTut(code, delay));
    return true;
}

Routine InGameTutorialController::IStartTut(TutCode code, float delayTime) {
    ShowGuide(false);
    co_await Seconds(delayTime);
    // The hero is tested after the wait, since it may be gone by then.
    if (m_Hero) StartTut(*m_Hero, code);
}

void InGameTutorialController::StartTut(HeroController& /*hero*/, TutCode code) {
    // Show comes before the step is set: with no hero yet it calls SetHero, which would reset
    // m_CurTut and hide the joystick again.
    Show();
    m_CurTut = code;
    if (code == TutCode::Move) {
        FindScene();
        if (m_SceneStoryMode && m_SceneStoryMode->m_UIHeroControl) m_SceneStoryMode->m_UIHeroControl->SetActive(true);
        if (m_Hero) m_Hero->StartControl(false);
        const std::string text = GetTutString("tut_move");
        // With a time of 0 the hint stays up until OnEndTut replaces it.
        ShowHint(text.empty() ? "Move with the joystick" : text, 0);
        m_MoveTutTime = WallClock::Now();
    }
    FINISH_TUT = false;
    TKGameLog::LogTutorialStart(std::string(EnumName(code)));
    RestartRoutine(m_ShowGuide, IShowAnimGuide());
    StopRoutine(m_HideGuide);
}

// Nothing follows the wait: the step's guide stays hidden until the step ends.
Routine InGameTutorialController::IShowAnimGuide() {
    if (m_CurTut == TutCode::None) co_return;
    ShowGuide(false);
    co_await Seconds(kGuideWait);
}

void InGameTutorialController::OnEndTut(TutCode code) {
    m_CurTut = TutCode::None;
    if (code == TutCode::Move) {
        HideHint();
        const std::string text = GetTutString("tut_run_next_room");
        ShowHint(text.empty() ? "Run to the next room" : text, 0);
    }
    FINISH_TUT = true;
    StopRoutine(m_ShowGuide);
    StopRoutine(m_HideGuide);
    StopRoutine(m_HintTimer);
    // The handle is kept so that a step starting during the exit can stop it, and the late hide
    // does not fall into the new step.
    if (m_HandGuide && m_HandGuide->IsActive()) m_HideGuide = StartRoutine(IHideAnimGuide());
}

Routine InGameTutorialController::IHideAnimGuide() {
    if (!m_AnimTut || !m_HandGuide || !m_HandGuide->IsActive()) co_return;
    StopRoutine(m_ShowGuide);
    ShowGuide(true);
    m_AnimTut->ClearTracks();
    m_AnimTut->Set(0, "go_out");
    // Posed now, so the frame before the first update does not show the guide at rest.
    m_AnimTut->Advance(0);
    // Real time, so the exit finishes even while the run is paused.
    co_await RealSeconds(kGuideOut);
    ShowGuide(false);
}

void InGameTutorialController::ShowGuide(bool shown) {
    if (m_HandGuide) m_HandGuide->SetActive(shown);
}

void InGameTutorialController::ShowTut_HoldDevice() {
    Show();
    // The page takes a tap from the moment it shows; only the "Tap to continue" line is held back,
    // by 1.5 s.
    m_Tut_HoldDevice->SetActive(true);
    ShowGuide(false);
    m_LbTapToContinue->SetActive(false);
    HideHint();
    InGameManager::PauseGame();
    StartRoutine(IShowText_TapToContinue());
}

Routine InGameTutorialController::IShowText_TapToContinue() {
    co_await RealSeconds(kTapHintDelay);
    m_LbTapToContinue->SetActive(true);
    // An earlier pulse never ends by itself, so it is killed and the scale put back to 1;
    // otherwise a second showing would swing from wherever the first one stood.
    Tweens::Kill(m_LbTapToContinue->GetNode());
    m_LbTapToContinue->GetNode().SetLocalScale(1);
    Tweens::Scale(m_LbTapToContinue->GetNode(), 1.1f, 0.5f).SetLoops(-1, LoopMode::Yoyo).InRealTime();
}

void InGameTutorialController::HideTut_HoldDevice() {
    // The run resumes before the move step starts, as the player has to be able to walk in it.
    InGameManager::ResumeGame(0);
    ShowGuide(false);
    m_Tut_HoldDevice->SetActive(false);
    if (m_Hero && m_Hero->m_HeroReviveFX) m_Hero->m_HeroReviveFX->HideReviveFX();
    if (m_Hero) StartTut(*m_Hero, TutCode::Move);
}

void InGameTutorialController::Show() {
    SingletonPopup::Show();
    if (!m_Hero) {
        if (const Ref<HeroController>& hero = InGameManager::getInstance().m_Hero) SetHero(*hero);
    }
}

void InGameTutorialController::Hide() {
    HideHint();
    // The callback is taken out before it runs, so a callback that hides the overlay again does
    // not call itself a second time.
    CallIfSet(std::exchange(OnCloseTut, {}));
    SingletonPopup::Hide();
}

void InGameTutorialController::ShowHint(const std::string& text, float seconds) {
    SingletonPopup::Show();
    m_Hint->SetActive(true);
    m_LbHint->SetText(text);
    // The previous hint's timer is stopped, or it would cut the new one short: a 3 s hint replaced
    // after 2 s would take its successor down 1 s later.
    StopRoutine(m_HintTimer);
    if (seconds > 0) m_HintTimer = StartRoutine(HideHintLater(seconds));
}

Routine InGameTutorialController::HideHintLater(float seconds) {
    co_await Seconds(seconds);
    HideHint();
}

void InGameTutorialController::HideHint() {
    StopRoutine(m_HintTimer);
    m_Hint->SetActive(false);
}

// While learning, a hit that leaves the hero low gives a tenth of its health back.
void InGameTutorialController::OnHeroHitted(const DamModel& /*damage*/) {
    FindScene();
    if (!m_SceneStoryMode || !m_SceneStoryMode->IS_ON_TUTORIAL) return;
    if (!m_Hero || !m_Hero->m_HeroData || !m_Hero->m_HeroDataCurrent) return;
    const float most = m_Hero->m_HeroData->m_HP;
    // A reference into the hero's current data: the assignment below changes its live health.
    float& hp = m_Hero->m_HeroDataCurrent->m_HP;
    // A maximum of 0 or less leaves here, before the division for the bar. With a maximum of 1000,
    // a hit that leaves 201 gives nothing, while one that leaves 200 brings the hero to 300.
    if (most <= 0 || hp > kLowShare * most) return;
    hp = std::min(most, hp + kTopUpShare * most);
    m_Hero->UpdateHPBar(hp / most, true);
}
