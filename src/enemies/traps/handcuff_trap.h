#pragma once

#include "enemies/traps/animated_trap.h"

// Open shackles on the ground that snap shut on the first hero to touch them: its weapons hold their fire a while.
class HandcuffTrap : public AnimatedTrap {
public:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Rig> m_HandcuffAnimation;
    std::string m_AnimationIdle = "idle";
    std::string m_AnimationDie = "die";
};
