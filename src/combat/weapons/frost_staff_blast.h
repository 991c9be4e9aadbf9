#pragma once

#include "combat/skills/active_projectile.h"

class Collider;
class ParticleSystem;

// A frost staff's blast: a delayed strike. Its frost gathers where it was cast; m_TimeFlyBullet later an ice bolt
// falls from m_SpawnHeight onto the spot, landing at m_TimeExplode, when everyone in m_DmgCollider is hurt once by the
// hero's skill attack and ordinary enemies are slowed for m_SlowIntervals; at m_TimeDespawn it returns to its pool.
// Only a freezing blast carries its chill. The bolt falls in the blast's own space, so it lands on time at any size.
class FrostStaffBlast : public ActiveProjectile {
public:
    static constexpr int kMostStruck = 50;

    void OnCreate() override;
    void UpdateRenderOrder() override {}
    void ResetData() override;
    void End() override;
    void Update() override;
    void Deploy(bool isFreeze);
    void FlyBullet();
    void Damage();

    Ref<ParticleSystem> m_MainParticle, m_BulletParticle;
    Ref<Node> m_BulletOBJ;
    float m_TimeExplode = 0.45f;
    float m_TimeFlyBullet = 0.15f;
    float m_TimeDespawn = 1.2f;
    Ref<Node> m_SpawnHeight;
    Ref<Collider> m_DmgCollider;
    float m_SlowIntervals = 1.5f;
    float m_Scale = 1;
    bool is_freeze = false;

    // Worked out at creation from the times and the height.
    Vec2 flyDirection{0, -1};
    float flySpeed = 0;
    float lifeTimeBullet = 0;

private:
    float m_FlyTime = -1;  // of the falling bolt; below 0 while it waits or has landed
};
