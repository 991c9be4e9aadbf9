/*
 * Zones that react when a live hero's collider enters, gated by a stored integer preference. A
 * tutorial zone shows its state by its scale and a tip zone by being active; both pass what to
 * display to the tutorial controller.
 */
#include "run/popups/tutorial/tutorial_triggers.h"

#include "combat/hero/hero_controller.h"
#include "data/config/game_player_prefs.h"
#include "engine/physics/collider.h"

void TutTrigger::OnCreate() {
    if (!m_Collider) m_Collider = GetNode().Get<BoxCollider>();
    UpdateScale();
}

std::string TutTrigger::PrefKey() const {
    return "show_tut_" + std::string(EnumName(m_TutCode));
}

void TutTrigger::UpdateScale() {
    // With CAN_LOOP false, a stored 1 gives scale 0; with it true, the stored value has no effect.
    const bool armed = GamePlayerPrefs::GetInt(PrefKey()) < 1 || CAN_LOOP;
    GetNode().SetLocalScale(armed ? 1.0f : 0.0f);
}

void TutTrigger::OnTriggerEnter(Collider& other) {
    if (m_Triggered || !other.HasTag("Hero")) return;
    const Ref<HeroController> hero = other.Get<HeroController>();
    if (!hero || !hero->IS_ALIVE) return;
    if (GamePlayerPrefs::GetInt(PrefKey()) < 1 || CAN_LOOP) {
        // An end zone entered before the start was recorded fires too, but leaves the preference
        // as it is.
        if (m_TriggerPhase == TriggerPhase::StartTut) GamePlayerPrefs::SetInt(PrefKey(), 1);
        m_Triggered = true;
    } else if (m_TriggerPhase == TriggerPhase::EndTut) {
        m_Triggered = true;
    } else {
        return;
    }
    m_Hero = hero;
    InGameTutorialController::getInstance().OnTriggerTut(*hero, m_TutCode, m_TriggerPhase, m_DelayTime,
                                                         m_IsLockControl);
    GetNode().SetLocalScale(0.0f);
}

void TipTrigger::Arm() {
    SetActive(GamePlayerPrefs::GetInt(m_TipCode) < 1 || FORCE_SHOW);
}

void TipTrigger::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Hero")) return;
    const int shown = GamePlayerPrefs::GetInt(m_TipCode);
    if (shown >= 1 && !FORCE_SHOW) return;
    // Counted before the text is looked up, so a tip without text is used up too.
    GamePlayerPrefs::SetInt(m_TipCode, shown + 1);
    const std::string text = InGameTutorialController::GetTutString(m_TipCode);
    if (!text.empty()) InGameTutorialController::getInstance().ShowHint(text, m_TimeShow);
    SetActive(false);
}
