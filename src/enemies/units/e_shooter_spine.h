#pragma once

#include <string>

#include "enemies/units/e_shooter.h"
#include "enemies/units/skeletal.h"

// The shooter drawn as a figure: it runs with its move looping, and each time its cooldown runs out it lays its shoot
// animation over the run and fires its volley at the animation's event, from the rig's `fire_point`; the animation
// up to the event is its warm-up. An archer's arm follows the aim through the rig's `aim_target`. The attack is over
// when the volley is, so a shoot animation without the event leaves it in progress for good.
class E_ShooterSpine : public Skeletal<E_Shooter> {
public:
    Vec2 GetFirePoint() const override;
    void UpdateAiming() override;

    std::string m_ShootAnimName = "attack";
    std::string m_ShootAnimEventName = "attack";

protected:
    void UpdateAI() override;
    void DoAttack() override;
    virtual void PlayAnimAttack();
    void InitAnim() override;
    const std::string& AttackAnimName() const override { return m_ShootAnimName; }

    Bone m_FirePoint;
    Bone m_AimTarget;

private:
    void AimFigure();
};

// The skeletal shooter that leaves a poison cloud where it dies rather than a last volley.
class E_PoisonSpineType : public E_ShooterSpine {
public:
    void FireOnDie() override;

    float m_PoisonLifetime = 5;
};
