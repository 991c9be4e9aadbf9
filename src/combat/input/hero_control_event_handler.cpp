/*
 * Turns one chosen joystick into a unit direction and raises ActionMove or ActionMoveEnd from it
 * at each physics step. The stick is picked in OnCreate, so a later change of the setting does not
 * reach a live handler. The events carry no arguments: listeners read the axis fields, which
 * FixedUpdate fills before it raises anything. While IS_AUTO is set, FixedUpdate returns at once
 * and the fields keep what was last written.
 */
#include "combat/input/hero_control_event_handler.h"

#include <algorithm>

#include "combat/input/hero_control_btn.h"

#include "combat/skills/hero_active_skill.h"
#include "combat/skills/hero_unique_skill_btn.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/ui_joystick.h"
#include "foundation/text/game_setting.h"
#include "foundation/widgets/button_fx.h"

namespace {

// Shorter than this, a reading points nowhere.
constexpr float kNoDirection = 1e-5f;
// A unit vector has at least one component of about 0.71 or more, so both fall below this only
// when the direction is zero.
constexpr float kRest = 0.1f;

}  // namespace

void HeroControlEventHandler::OnCreate() {
    for (const Ref<UiJoystick>& stick : {m_FixedJoystick, m_FloatingJoytick, m_DynamicJoystick})
        if (stick) stick->SetActive(false);
    // 0 picks the fixed stick and 2 the dynamic one; any other value, 1 included, falls back to
    // the floating one.
    switch (GameSetting::getInstance().JOYSTICK_TYPE) {
        case 0:
            m_MoveJoystick = m_FixedJoystick;
            break;
        case 2:
            m_MoveJoystick = m_DynamicJoystick;
            break;
        default:
            m_MoveJoystick = m_FloatingJoytick;
            break;
    }
    if (m_MoveJoystick) m_MoveJoystick->SetActive(true);
}

void HeroControlEventHandler::FixedUpdate() {
    if (IS_AUTO) return;
    if (m_MoveJoystick) {
        m_AxisX = m_MoveJoystick->Horizontal();
        m_AxisY = m_MoveJoystick->Vertical();
        const Vec2 axis{m_AxisX, m_AxisY};
        // A tiny reading becomes zero, as normalizing it would divide by almost nothing. A push of
        // (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8).
        m_AxisVector = Length(axis) < kNoDirection ? Vec2{0, 0} : Normalized(axis);
    }
    // Tested on the unit vector, so any reading the stick lets through moves the hero at full speed.
    if (std::abs(m_AxisVector.x) < kRest && std::abs(m_AxisVector.y) < kRest) {
        m_AxisX = m_AxisY = 0;
        ActionMoveEnd();
    } else {
        OnTouchMove();
    }
}

void HeroControlEventHandler::SetHero(HeroController&) {
    // The hero itself is not kept: taking one on only goes back to touch input, which shows the
    // stick unless IS_AUTO is set.
    SetInputType(InputType::MobileTouch);
}

void HeroControlEventHandler::SetInputType(InputType type) {
    if (IS_AUTO) return;
    m_InputType = type;
    if (m_MoveJoystick) m_MoveJoystick->SetActive(type == InputType::MobileTouch);
}

void HeroControlEventHandler::SetHeroActiveSkill(HeroUniqueSkill* skill) {
    if (!m_HeroUniqueSkillBtn) return;
    const bool shown = m_HeroUniqueSkillBtn->SetSkillData(skill);
    m_HeroUniqueSkillBtn->SetActive(shown);
    if (shown) m_HeroUniqueSkillBtn->Setup();
}

// The handler reads the stick only while it is switched on.
void HeroControlEventHandler::StartControl() {
    SetActive(true);
}

void HeroControlEventHandler::StopControl() {
    SetActive(false);
    // A switched-off handler gets no more physics steps, so without this the last direction would
    // stay in the fields for their readers. It raises no ActionMoveEnd.
    ResetControl();
}

void HeroControlEventHandler::ResetControl() {
    if (m_MoveJoystick) m_MoveJoystick->Reset();
    m_AxisVector = {0, 0};
    m_AxisX = m_AxisY = 0;
}

void HeroControlEventHandler::ResetCallback() {
    ActionMoveLeft.Clear();
    ActionMoveRight.Clear();
    ActionMoveUp.Clear();
    ActionMoveDown.Clear();
    ActionMoveEnd.Clear();
}

void HeroControlEventHandler::ShowBtnMove(bool show) {
    if (!m_MoveJoystick) return;
    if (!show) m_MoveJoystick->Release();
    m_MoveJoystick->SetActive(show);
}

void HeroControlEventHandler::OnTouchMoveLeft() {
    ActionMoveLeft();
    EndBtnMovePress();
}

void HeroControlEventHandler::OnTouchMoveRight() {
    ActionMoveRight();
    EndBtnMovePress();
}

void HeroControlEventHandler::OnTouchMoveUp() {
    ActionMoveUp();
    EndBtnMovePress();
}

void HeroControlEventHandler::OnTouchMoveDown() {
    ActionMoveDown();
    EndBtnMovePress();
}

void HeroControlEventHandler::OnTouchMove() {
    ActionMove();
    EndBtnMovePress();
}

void HeroControlEventHandler::UpdateInputPS4() {
    if (m_InputType != InputType::PS4_GamePad || !std::ranges::any_of(Input::HeldKeys(), Input::Pressed)) return;
    for (const Key key : Input::HeldKeys()) Log::Info("Press key: {}", KeyName(key));
}

void HeroControlEventHandler::EndBtnMovePress() {
    if (m_BtnMove && m_BtnMove->m_BtnFX) m_BtnMove->m_BtnFX->DoAnimEnd();
}

void HeroControlEventHandler::OnTouchMoveHorizontalEnd() {
    // Only the raw reading is cleared here; m_AxisVector keeps its direction.
    m_AxisX = 0;
    ActionMoveHorizontalEnd();
}

void HeroControlEventHandler::OnTouchMoveVerticalEnd() {
    m_AxisY = 0;
    ActionMoveVerticalEnd();
}

void HeroControlEventHandler::OnTouchMoveEnd() {
    m_AxisX = m_AxisY = 0;
    ActionMoveEnd();
}
