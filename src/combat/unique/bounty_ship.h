#pragma once

#include <string>

#include "combat/skills/active_projectile.h"
#include "engine/scene/prefab.h"

class PirateCannonBall;
class Rig;

// The bounty ship: it sails once from beyond the view's left edge to beyond its right, ramming every enemy it meets
// once a crossing, and fires its broadsides evenly spaced across the view, each three cannonballs fanning up and three
// down. It ends by its own timer; stopping the skill lets it sail on.
class BountyShip : public ActiveProjectile {
public:
    void OnCreate() override;
    void UpdateRenderOrder() override;
    void End() override;
    void ResetData() override;
    virtual void DoIdle();
    virtual void StartMove(float speed);

    void ScheduleShoot();
    Routine IScheduleShoot(float delay);
    void ShootCannons();
    void Shoot(float degrees);
    void OnTriggerEnter(Collider& other) override;

    Ref<Rig> m_ShipAnimation;
    Prefab<PirateCannonBall> m_CannonBallPrefab;
    std::string m_AnimName;
    float m_ScreenRange = 0;
    float m_Range = 3;
    float m_Speed = 0;
    float m_Offset = 3;  // sailed beyond the view at each side
    float m_CannonDmgRatio = 0;
    int m_ShootTimes = 0;
    float m_CannonSpeed = 0;
    float m_CannonLifeTime = 0;
    float m_CannonballSpread = 30;  // degrees between neighbouring balls of one side
};
