#pragma once

#include "enemies/projectiles/e_bullet_controller.h"

// The enemy bullets whose flight differs from the plain one. Each is a few overrides of E_BulletController and starts
// as any bullet does, unless it says otherwise.

// A large bullet that sheds a pair of side bullets, straight out to either side, at once and then every
// `m_ShootIntervals` units of its flight, for as long as it flies.
class E_HorizonBullet : public E_BulletController {
public:
    void DoStartMove() override;
    virtual void SpawnBullet(Vec2 startPosition, Vec2 direction);

    Prefab<E_BulletController> bulletSide;
    Shared<EnemyGunModel> bulletSideConfig;
    float m_ShootIntervals = 1.5f;

private:
    Routine IShedSideBullets();
};

// A bullet that homes on a fixed point and ends there without a burst, once within the square root of `sqrDelta`.
// It neither spins, speeds up, comes back nor bursts on a timer.
class Snail4Bullet : public E_BulletController {
public:
    void FixedUpdate() override;
    virtual void StartMoveSnailBullet(Vec2 target, Vec2 direction);

    float sqrDelta = 0.09f;
    Vec2 m_TargetPoint{0, 0};
};

// A laser that stands where it was put for 4.5 seconds and hurts what touches it; one that is no laser does nothing
// when started. Neither joins the run's live bullets or runs out by range.
class E_BulletLaserStarfish : public E_BulletController {
public:
    static constexpr float kLaserTime = 4.5f;

    void DoStartMove() override;
};

// A bullet thrown along a direction at the speed that carries it through a point under its gravity, within
// `m_MinSpeed` and `m_MaxSpeed`; it then hops and bursts as the throw kind does.
class E_BulletThrowController : public E_BulletController {
public:
    static constexpr float kSpin = 230;

    void OnCreate() override;
    virtual void ThrowToPos(Vec2 target, Vec2 direction);
    // The launch speed toward `target` along the unit `direction`, for a gravity of `gravity` (positive, downward).
    float ThrowSpeed(Vec2 target, Vec2 direction, float gravity) const;

    float m_MaxSpeed = 20;
    float m_MinSpeed = 3;

private:
    float m_ThrowGravityScale = 1;  // the template's, which every start of a plain flight sets back to 0
};
