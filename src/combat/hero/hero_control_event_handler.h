#pragma once

#include "engine/core/callback.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

class BloodScreen;
class HeroUniqueSkill;

// The player's steering: the stick's direction, and the two calls that the hero hears each physics step, one while the
// stick is pushed and one while it rests.
class HeroControlEventHandler : public Component {
public:
    GV_NESTED_ENUM(InputType, MobileTouch, PS4_GamePad, Xbox_GamePad, PC_Keyboard);

    void FixedUpdate() override;

    void ResetControl();
    void ClearCallbacks();
    void StartControl();
    void StopControl();
    // None hides the unique-skill button.
    void SetHeroActiveSkill(HeroUniqueSkill* skill);

    // A unit vector while the stick is pushed beyond its dead zone, else zero.
    Vec2 m_AxisVector{0, 0};
    float m_AxisX = 0;
    InputType m_InputType = InputType::MobileTouch;
    Ref<BloodScreen> m_BloodScreen;  // the hero writes its HP into it

    Event<> ActionMove;
    Event<> ActionMoveEnd;
};
