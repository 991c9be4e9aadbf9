#pragma once

#include "enemies/traps/animated_trap.h"

// A knot of thorns: the first hero to touch it is rooted to the spot while vines hold it, and the knot withdraws.
class ThornvineTrap : public AnimatedTrap {
public:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Rig> m_ThornvineAnimation;
    std::string m_AnimationIdle = "idle";
    std::string m_AnimationAttackEnd = "attack_end";
};

// The vines that rise round a rooted hero, squeeze for as long as the hold lasts, and sink back.
class ThornvineTrapEffect : public Component {
public:
    void OnCreate() override;
    void ActiveTrap(float timeActive);
    void EndTrap();

    Ref<Rig> m_ThornvineAnimation;
    std::string m_AnimationAttackStart = "attack_start";
    std::string m_AnimationAttackLoop = "attack_loop";
    std::string m_AnimationAttackEnd = "attack_end";
    bool IS_ACTIVE = false;

private:
    void DoDie();
};
