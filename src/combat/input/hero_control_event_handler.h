#pragma once

#include "engine/core/callback.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

class BloodScreen;
class HeroControlBtn;
class HeroController;
class HeroTeamController;
class HeroUniqueSkill;
class HeroUniqueSkillBtn;
class UiJoystick;

// The player's steering: one of three on-screen sticks, picked by the player's setting, turned into a direction and
// into the two calls that the hero hears each physics step, one while the stick is pushed and one while it rests.
class HeroControlEventHandler : public Component {
public:
    static constexpr std::string_view kTemplate = "Prefabs/GamePlay/HeroControl";

    GV_NESTED_ENUM(InputType, MobileTouch, PS4_GamePad, Xbox_GamePad, PC_Keyboard);

    void OnCreate() override;
    void FixedUpdate() override;

    void SetHero(HeroController& hero);
    // Only the touch kind shows the stick.
    void SetInputType(InputType type);
    // None hides the unique-skill button.
    void SetHeroActiveSkill(HeroUniqueSkill* skill);

    void StartControl();
    void StopControl();
    void ResetControl();
    // The rest and direction calls; the move and axis-end calls stay.
    void ResetCallback();
    // Hiding lets go of a stick that a finger still holds.
    void ShowBtnMove(bool show);
    void ShowAllControlBtn(bool show) { ShowBtnMove(show); }

    // For direction buttons, where a layout has them.
    void OnTouchMoveLeft();
    void OnTouchMoveRight();
    void OnTouchMoveUp();
    void OnTouchMoveDown();
    void OnTouchMoveHorizontalEnd();
    void OnTouchMoveVerticalEnd();
    void OnTouchMoveEnd();
    void OnTouchMove();

    // Notes each key held whenever one goes down with a game pad chosen: a check of a pad's key map.
    void UpdateInputPS4();

    bool IS_AUTO = false;            // something else steers: the sticks are neither read nor switched
    Ref<BloodScreen> m_BloodScreen;  // the hero writes its HP into it
    Ref<UiJoystick> m_FixedJoystick;
    Ref<UiJoystick> m_FloatingJoytick;
    Ref<UiJoystick> m_DynamicJoystick;
    Ref<UiJoystick> m_MoveJoystick;  // the one in use
    Ref<HeroControlBtn> m_BtnMove;   // its press look ends at every move
    Ref<HeroTeamController> heroTeamController;
    Ref<HeroUniqueSkillBtn> m_HeroUniqueSkillBtn;

    // The stick's reading, each from -1 to 1.
    float m_AxisX = 0;
    float m_AxisY = 0;
    // A unit vector while the stick is pushed at all, else zero: the stick's own dead zone filters a resting thumb.
    Vec2 m_AxisVector{0, 0};
    InputType m_InputType = InputType::MobileTouch;

    Event<> ActionMove;
    Event<> ActionMoveEnd;
    Event<> ActionMoveLeft, ActionMoveRight, ActionMoveUp, ActionMoveDown;
    Event<> ActionMoveHorizontalEnd, ActionMoveVerticalEnd;

private:
    void EndBtnMovePress();
};
