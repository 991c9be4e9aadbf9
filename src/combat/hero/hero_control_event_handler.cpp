#include "combat/hero/hero_control_event_handler.h"

// TODO(combat): the three joysticks, their dead zone, the hit-screen overlay and the unique-skill button; until then
// the stick's reading and its two calls.

void HeroControlEventHandler::FixedUpdate() {
    if (!m_CanControl) return;
    if (m_AxisVector != Vec2{0, 0}) {
        ActionMove();
    } else {
        ActionMoveEnd();
    }
}

void HeroControlEventHandler::ResetControl() {
    m_AxisVector = {0, 0};
    m_AxisX = 0;
}

void HeroControlEventHandler::ClearCallbacks() {
    ActionMove.Clear();
    ActionMoveEnd.Clear();
}

void HeroControlEventHandler::StartControl() {
    m_CanControl = true;
}

void HeroControlEventHandler::StopControl() {
    m_CanControl = false;
    ResetControl();
}

void HeroControlEventHandler::SetHeroActiveSkill(HeroUniqueSkill*) {}
