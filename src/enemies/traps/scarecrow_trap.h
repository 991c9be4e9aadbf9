#pragma once

#include "enemies/traps/animated_trap.h"

// A scarecrow that falls apart when the hero touches it, and once it has fallen, darkens the field for a while.
class ScarecrowTrap : public AnimatedTrap {
public:
    void OnCreate() override;
    void ActiveTrap() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Rig> m_ScarecrowAnimation;
    std::string m_AnimationIdle = "idle";
    std::string m_AnimationDie = "die";
    bool m_TrapHero = false;

protected:
    void OnEndAnimation() override;
};
