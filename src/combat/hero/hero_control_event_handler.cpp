#include "combat/hero/hero_control_event_handler.h"

// TODO(combat): the three joysticks, their dead zone, the hit-screen overlay and the unique-skill button; until then
// the stick's reading and its two calls.

void HeroControlEventHandler::FixedUpdate() {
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

// The handler reads the stick only while it is switched on.
void HeroControlEventHandler::StartControl() {
    SetActive(true);
}

void HeroControlEventHandler::StopControl() {
    SetActive(false);
    ResetControl();
}

void HeroControlEventHandler::SetHeroActiveSkill(HeroUniqueSkill*) {}
