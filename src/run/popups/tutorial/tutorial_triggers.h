#pragma once

#include <string>

#include "engine/core/callback.h"
#include "run/popups/tutorial/in_game_tutorial_controller.h"

class BoxCollider;
class Collider;

// A zone of the tutorial map that starts or ends a tutorial step when the hero walks in. A zone that does not loop
// starts its step in the first run only; its preference remembers that the step has started.
class TutTrigger : public Component {
public:
    using TutCode = InGameTutorialController::TutCode;

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    // The preference that says the step has started.
    std::string PrefKey() const;
    // Shown at full size while the step may still start, else shrunk away.
    void UpdateScale();

    TutCode m_TutCode = TutCode::Move;
    TriggerPhase m_TriggerPhase = TriggerPhase::StartTut;
    float m_DelayTime = 0;
    bool CAN_LOOP = true;
    bool m_IsLockControl = false;
    bool m_Triggered = false;
    Ref<HeroController> m_Hero;
    Ref<BoxCollider> m_Collider;
};

// A zone that shows a one-off hint when the hero walks in, or every time when forced.
class TipTrigger : public Component {
public:
    void OnCreate() override { Arm(); }
    void OnTriggerEnter(Collider& other) override;
    // Active only while its tip is unseen, unless it is forced.
    void Arm();

    std::string m_TipCode;  // the preference, and the name code of the text
    float m_TimeShow = 5;
    bool FORCE_SHOW = false;
};
