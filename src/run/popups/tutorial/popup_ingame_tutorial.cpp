/*
 * Holds the mission at its start until the player moves. Show takes away the hero's skills,
 * cooldown bar and magnet range and waits for the first move; OnDrag then removes the popup. Hide
 * returns the skills and the bar, and passes control on through the stored callback.
 */
#include "run/popups/tutorial/popup_ingame_tutorial.h"

#include "combat/hero/hero_controller.h"
#include "combat/skills/cooldown_bar.h"
#include "combat/skills/hero_skill_controller.h"
#include "data/save/tutorial_item.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "run/core/in_game_manager.h"

namespace {

constexpr float kExpBubbleSeconds = 5;

}  // namespace

void PopupIngameTutorial::Show(HeroController& taught, Action<> onHide) {
    m_SkipText->SetActive(false);
    SingletonPopup::Show();
    taught.m_OnStartMove.Set(this, [this] { OnDrag(); });
    hero = taught;
    taught.StartControl(true);
    if (taught.m_CooldownBar) taught.m_CooldownBar->SetActive(false);
    // A pause: the weapon taken at the start keeps its level for when the lesson ends.
    if (taught.m_SkillsController) taught.m_SkillsController->DeactiveSkill();
    taught.m_CurrentSqrRangeMagnet = 0;
    m_OnHide = std::move(onHide);
    m_SkipText->SetActive(true);
    TKGameLog::LogEvent(TKGameLogCode::tut_move_show);
}

void PopupIngameTutorial::OnDrag() {
    // The first move and a tap on the hint both lead here, so a second call finds the lesson
    // closed and does nothing.
    if (!IsShowing()) return;
    // The next lesson builds a fresh popup from the template.
    RemovePopup();
}

void PopupIngameTutorial::Hide() {
    SingletonPopup::Hide();
    // With no hero the restoring is skipped, but the event and the callback still follow.
    if (hero) {
        HeroController& taught = *hero;
        taught.m_OnStartMove.Remove(this);
        if (taught.m_CooldownBar) taught.m_CooldownBar->SetActive(true);
        if (taught.m_SkillsController) taught.m_SkillsController->ReActivateSkill();
        taught.ShowTextBubbleTutorial(TutorialItem::EXP, kExpBubbleSeconds);
    }
    TKGameLog::LogEvent(TKGameLogCode::tut_move_hide);
    const Action<> onHide = std::exchange(m_OnHide, {});
    // The callback has already been taken out, so when the run is off it is dropped, not kept for
    // later.
    if (InGameManager::IS_ON_GAME) CallIfSet(onHide);
}
