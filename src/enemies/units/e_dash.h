#pragma once

#include "enemies/units/e_mover.h"
#include "enemies/units/e_shooter.h"
#include "enemies/units/zombie_dam_box.h"
#include "engine/async/waits.h"
#include "engine/physics/body.h"

class E_MeleeDmgBox;
struct DBEnemyLook;

// The dash, for any walker: each time its cooldown runs out it turns to its target and runs at `m_DashModifier` times
// its speed for `m_TimeDash` seconds, still curving after it. Each dash renews the contact box's hit, so it can strike
// again. The cooldown does not run during a dash.
template <class Base>
class Dashing : public Base {
public:
    void ResetData() override {
        Base::ResetData();
        // A dasher pooled in mid-dash would otherwise start its next life at the dash's speed.
        StopDash();
    }

    void DoDie(float dam, DamType damType, bool animDie) override {
        Base::DoDie(dam, damType, animDie);
        StopDash();
    }

    bool m_IsDashing = false;
    float m_TimeDash = 5;
    float m_DashModifier = 2.5f;

protected:
    void UpdateAI() override {
        this->AIUpdateTargetAttack(false);
        AIUpdateDash();
    }
    // The dash takes the place of any other attack.
    void AIUpdateAttack() override { AIUpdateDash(); }

    virtual void AIUpdateDash() {
        if (this->IsDying() || !this->CheckCanMove() || !this->IS_ALIVE || this->IS_SLEEPING ||
            this->m_ZombieData->m_CoolDownATK <= 0 || m_IsDashing)
            return;
        this->deltaTimeAttack += Time::Delta();
        if (this->deltaTimeAttack >= this->m_ZombieData->m_CoolDownATK) DoAttack();
    }

    void DoAttack() override {
        if (this->IsDying() || this->IS_SLEEPING) return;
        this->DoTurnTowardTarget();
        this->deltaTimeAttack = 0;
        if (!this->CheckCanMove() || !this->IS_ALIVE || !this->m_TargetAttack) return;
        this->m_CurrentState = ZombieState::Attack;
        if (this->m_ZombieDamBox) this->m_ZombieDamBox->ResetData();
        if (m_IsDashing) return;
        m_IsDashing = true;
        this->RestartRoutine(m_DashRoutine, IDash());
    }

    void UpdateKeepMoving() override {
        if (this->IS_SLEEPING || !this->CheckCanMove() ||
            this->m_ZombieData->m_EnemyMoveType == EnemyMoveType::Stable || !this->m_RigidBody)
            return;
        const float factor = m_IsDashing ? m_DashModifier : 1.0f;
        this->m_RigidBody->SetVelocity(this->m_MoveSpeed * this->enemyDirection * factor);
    }

    // Where a dash ends: the flag falls.
    virtual void OnDashEnd() { m_IsDashing = false; }

    void StopDash() {
        this->StopRoutine(m_DashRoutine);
        m_IsDashing = false;
    }

    RoutineHandle m_DashRoutine;

private:
    Routine IDash() {
        co_await Seconds(m_TimeDash);
        OnDashEnd();
    }
};

// A chaser that dashes and hurts by touch.
class E_Dash : public Dashing<E_Mover> {};

// A shooter that dashes instead of firing aimed volleys, and ends each dash with a slash along its way, mirrored when
// it heads left. A volley on death, when its template asks for one, stays.
class E_DashAndShoot : public Dashing<E_Shooter> {
public:
    void OnStart() override;
    virtual void DoSlash();

    Ref<Node> m_AttackContainer;
    Ref<E_MeleeDmgBox> m_MeleeDmgBox;
    std::string m_AnimName = "Normal";

protected:
    void OnDashEnd() override;
};

void BuildDashParts(E_Dash& dasher, const DBEnemyLook& row);
void BuildDashAndShootParts(E_DashAndShoot& dasher, const DBEnemyLook& row);
