/*
 * Moves a ship rightwards for a fixed time and deals damage by ramming and by cannon fire.
 * StartMove sets the velocity, starts the timer that calls End and queues a delayed routine per
 * broadside; contact is handled by OnTriggerEnter. The caller fills in ranges, damage and shot
 * count before StartMove, since the delays are worked out there.
 */
#include "combat/unique/bounty_ship.h"

#include "combat/gear/pirate_cannon_ball.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_hit.h"
#include "enemies/units/enemy_controller.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/scene/pool.h"
#include "rules/field/run_field.h"

void BountyShip::OnCreate() {
    ActiveProjectile::OnCreate();
    if (!m_Rigidbody) m_Rigidbody = GetNode().Get<Body>();
}

void BountyShip::UpdateRenderOrder() {
    if (m_ShipAnimation) m_ShipAnimation->SetSortingOrder(156);
}

// One identity a crossing: each enemy is rammed once however long it stays in the way.
void BountyShip::ResetData() {
    m_DmgIDInstance = RunField::NewHitID();
}

void BountyShip::DoIdle() {
    if (!m_ShipAnimation) return;
    m_ShipAnimation->ClearTracks();
    m_ShipAnimation->Set(0, m_AnimName, true);
}

void BountyShip::StartMove(float speed) {
    ResetData();
    UpdateRenderOrder();
    DoIdle();
    IS_ACTIVE = true;
    m_MoveDirection = {1, 0};
    m_Speed = speed;
    if (m_Rigidbody) m_Rigidbody->SetVelocity({speed, 0});
    // A range of 24 at speed 6 ends the crossing after 4 seconds.
    WaitToCallFunc(speed > 0 ? m_Range / speed : 0, false, [this] { End(); });
    if (m_ShootTimes >= 1) ScheduleShoot();
}

// With a view 18 wide, 2 broadsides and speed 3, the first comes at (6 + 3) / 3 = 3 seconds and
// the second at (12 + 3) / 3 = 5.
void BountyShip::ScheduleShoot() {
    // The ship starts 3 units left of the view, so broadside i comes at i / (n + 1) of the view's width.
    for (int i = 1; i <= m_ShootTimes; ++i)
        StartRoutine(IScheduleShoot((m_ScreenRange / (m_ShootTimes + 1) * i + 3) / m_Speed));
}

Routine BountyShip::IScheduleShoot(float delay) {
    co_await Seconds(delay);
    ShootCannons();
}

void BountyShip::ShootCannons() {
    const float s = m_CannonballSpread;
    // With a spread of 30 the angles are 60, 90 and 120 upwards, and -120, -90 and -60 downwards.
    for (const float degrees : {90 - s, 90 - s - 180, 90.0f, -90.0f, 90 + s, 90 + s - 180}) Shoot(degrees);
}

void BountyShip::Shoot(float degrees) {
    if (!m_CannonBallPrefab) return;
    const Ref<PirateCannonBall> ball = m_CannonBallPrefab.Spawn(Position());
    if (!ball) return;
    ball->m_Hero = m_Hero;
    ball->m_Source = m_Source;
    ball->m_DmgRatio = m_CannonDmgRatio;
    ball->Launch(FromAngle(degrees), m_CannonSpeed, m_CannonLifeTime);
}

void BountyShip::OnTriggerEnter(Collider& other) {
    if (!IS_ACTIVE || !m_Hero) return;
    EnemyController* enemy = TouchedEnemy(other);
    if (!enemy || !enemy->GetNode().HasTag("Enemy") || !enemy->CanHitted()) return;
    DamModel hit = RollHeroHit(*this, m_DmgRatio, true, m_DmgEffect);
    hit.m_InstanceID = m_DmgIDInstance;
    hit.m_ImpactDirect = {1, 0};
    hit.m_Knockback = m_Knockback;
    enemy->DoHitted(hit);
}

void BountyShip::End() {
    // Cancels broadsides still waiting, which would otherwise fire from a pooled node.
    StopAllRoutines();
    IS_ACTIVE = false;
    if (m_Rigidbody) m_Rigidbody->SetVelocity({0, 0});
    Pool::Despawn(GetNode());
}
