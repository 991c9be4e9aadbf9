#pragma once

#include "enemies/units/e_mover.h"

// A chaser that, each time its cooldown runs out, turns to its target and runs at a multiple of its speed for a while,
// still curving after it. It hurts by touch: each dash renews its contact box's hit, so it can strike again.
class E_Dash : public E_Mover {
public:
    void ResetData() override;
    void DoDie(float dam, DamType damType, bool animDie) override;

    bool m_IsDashing = false;
    float m_TimeDash = 5;
    float m_DashModifier = 2.5f;

protected:
    void UpdateAI() override;
    void DoAttack() override;
    void UpdateKeepMoving() override;
    virtual void AIUpdateDash();
    // Where a dash ends: the flag falls.
    virtual void OnDashEnd() { m_IsDashing = false; }
    void StopDash();

    RoutineHandle m_DashRoutine;

private:
    Routine IDash();
};

struct DBEnemyLook;
void BuildDashParts(E_Dash& dasher, const DBEnemyLook& row);
