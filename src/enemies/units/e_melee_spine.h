#pragma once

#include <string>

#include "enemies/units/e_mover.h"
#include "enemies/units/skeletal.h"

class E_MeleeDmgBox;

// The walker drawn as a figure: it runs at its target with its move looping, and each time its cooldown runs out,
// whatever the distance, it lays its attack over the run; the attack only renews the contact box's hit, for it hurts
// by touch alone.
class E_MeleeSpine : public Skeletal<E_Mover> {
public:
    void Appear() override;

    bool m_CanAttack = true;
    bool m_AppearAnim = false;
    std::string m_AttackAnimName = "atk";
    float attackTimeScale = 1;

protected:
    void UpdateAI() override;
    void UpdateAIMoving() override;
    void AIUpdateAttack() override;
    void DoAttack() override;
    virtual void OnAttackFinish();
    virtual void PlayAnimAttack();

    const std::string& AttackAnimName() const override { return m_AttackAnimName; }
    void OnAttackAnimComplete() override { OnAttackFinish(); }
};

// The figure that strikes: at the event `m_EventAttack` of its attack it slashes along its way with the slash effect's
// `m_AnimName`. An attack without that event never slashes.
class E_MeleeExAttack : public E_MeleeSpine {
public:
    void OnStart() override;
    virtual void DoSlash();

    Ref<Node> m_AttackContainer;
    Ref<E_MeleeDmgBox> m_MeleeDmgBox;
    bool m_RotateTowardTarget = true;
    std::string m_EventAttack = "attack";
    std::string m_AnimName = "attack";

protected:
    void InitAnim() override;
};
