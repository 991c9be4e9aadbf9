// The flight: what the start operations set, and how each kind of bullet moves between its start and its end.
#include "enemies/projectiles/e_bullet_controller.h"

#include "data/modes/mode_row.h"
#include "enemies/units/enemy_controller.h"
#include "engine/async/waits.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/painted_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "rules/field/run_field.h"
#include "rules/field/run_scene.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

constexpr int kFlyOrder = 152;
constexpr float kDropGravity = 2.5f;
constexpr float kDropSpin = 230;
constexpr float kDropExistTime = 2;
constexpr float kLaserTime = 0.16f;

// The run's pools ask each enemy bullet's template for the effect it leaves where it hits.
Prefab<> ImpactOf(const Prefab<>& prefab) {
    // A prefab that is no enemy bullet yields an empty effect.
    const Prefab<E_BulletController> bullet = prefab.As<E_BulletController>();
    return bullet ? bullet->m_ImpactEffect : Prefab<>();
}

// Exists for its initializer, which hands ImpactOf to the pools during static initialization; the
// value itself is not used.
[[maybe_unused]] const bool kBulletImpact = (GamePrefabManager::SetBulletImpact(&ImpactOf), true);

}  // namespace

// Fills in the parts the template left empty from the bullet's own node, and hides the flight
// visuals until DoIdle shows them.
void E_BulletController::OnCreate() {
    if (m_BulletSprite) m_BulletSprite->SetActive(false);
    if (m_SprFly) m_SprFly->SetActive(false);
    if (!m_Rigibody) m_Rigibody = GetNode().Get<Body>();
    if (!m_Collider) m_Collider = GetNode().Get<Collider>();
    if (!m_Trail) m_Trail = GetNode().GetInChildren<TrailRenderer>(Inactive::Include);
    if (m_SprFly)
        if (const Ref<PaintedRenderer> fly = m_SprFly->Get<PaintedRenderer>()) fly->SetSortingOrder(kFlyOrder);
    if (m_ParticleIdle) m_ParticleIdle->SetSortingOrder(kFlyOrder);
    if (m_BulletData.m_Homing) {
        m_BulletData.m_FireType = FireType::SpreadShoot;
        if (m_BulletData.m_AngleVelocity == 0) m_BulletData.m_AngleVelocity = 10;
    }
}

RunScene* E_BulletController::GetInGameBase() {
    return EnemyController::GetIngameBase();
}

// Copies the gun into the bullet's own data, with the damage taken from the enemy instead. Call it
// before a start, since DoStartMove reads speed, range, gravity and the laser flag from here.
void E_BulletController::SetData(const ZombieModel& zombieData, const EnemyGunModel& gun, EnemyController& enemy) {
    m_ZombieData = zombieData.Clone();
    m_BulletData.m_Dam = enemy.m_DMGShoot;
    m_BulletData.m_BulletSpeed = gun.m_BulletSpeed;
    const RunState& run = RunField::State();
    // The scaled speed also goes into the life time, so a faster bullet lives for less time and
    // its nominal range stays the same.
    if (ModeRows::Current().worldTuned)
        m_BulletData.m_BulletSpeed *= run.GetRoundScales(zombieData.m_EnemyRank).bulletSpeed;
    m_BulletData.m_KnockBack = gun.m_KnockBack;
    m_BulletData.m_BulletAccelerate = gun.m_BulletAccelerate;
    m_BulletData.m_BulletGravityScale = gun.m_BulletGravityScale;
    m_BulletData.m_AngleVelocity = gun.m_AngleVelocity;
    m_BulletData.m_BulletAngleAccurency = gun.m_BulletAngleAccurency;
    m_BulletData.m_BoomAtImpact = gun.m_BoomAtImpact;
    m_BulletData.m_GroundReflect = gun.m_GroundReflect;
    m_BulletData.m_Homing = gun.m_Homing;
    m_BulletData.m_Piercing = gun.m_Piercing;
    m_BulletData.m_ReflectCount = gun.m_ReflectCount;
    m_BulletData.m_FireType = gun.m_FireType;
    m_BulletData.m_BeLaser = gun.m_BeLazer;
    m_BulletData.m_Phase1 = gun.m_Phase1;
    m_BulletData.m_IgnoreGround = gun.m_IgnoreGround;
    m_BulletData.m_Removable = gun.m_Removable;
    m_BulletData.m_BulletRange = gun.m_Range;
    m_Owner = enemy;
    // The gun's value has just overwritten whatever OnCreate chose, so a homing bullet needs its
    // default turn again.
    if (m_BulletData.m_Homing && m_BulletData.m_AngleVelocity == 0) m_BulletData.m_AngleVelocity = 30;
}

// Clears what the last flight left on a pooled bullet. It keeps m_BulletData, the owner and the
// end callback, which is why SetData and RemoveCallback can come before the start.
void E_BulletController::ResetData() {
    // A delayed end or burst left from the previous flight would otherwise cut this one short.
    CancelInvokes();
    StopAllRoutines();
    m_TargetMove = nullptr;
    if (m_Collider) m_Collider->SetEnabled(true);
    IS_ALIVE = true;
    FlyWithRigi = ApplyAngleVelocity = m_ReturnSequence = m_Homing = NewVelocityApply = false;
    m_HasLifeTime = false;
    ExistTimeCount = timeCount = 0;
    m_ReflectCount = 0;
    m_HomingDelay = 0;
    GetNode().SetLocalRotation(0);
    if (m_SpineHolder) m_SpineHolder->SetLocalRotation(0);
    if (m_Rigibody) {
        m_Rigibody->SetType(BodyType::Dynamic);
        m_Rigibody->m_GravityScale = 0;
        m_Rigibody->SetConstraints(Constraints::None);
        // Keeps contacts from turning a plain bullet; the spinning and falling flights lift this
        // again later.
        m_Rigibody->SetConstraints(Constraints::FreezeRotation);
        m_Rigibody->SetSimulated(true);
        m_Rigibody->Stop();
    }
    ClearTrail();
    // A split belongs to the flight that asked for it, never to a later flight of this pooled object.
    m_SpawnBulletOnBoom = false;
    m_Bullet2Config = nullptr;
    m_Bullet2Pre = {};
}

void E_BulletController::SetDirection(Vec2 direction) {
    m_MoveDirect = Normalized(direction);
}

void E_BulletController::TurnTo(Vec2 direction) {
    GetNode().SetRotation(AngleOf(direction));
}

void E_BulletController::StartMove(Vec2 direction) {
    ResetData();
    SetDirection(direction);
    DoStartMove();
}

void E_BulletController::StartMove(Vec2 direction, const Ref<Node>& target) {
    ResetData();
    SetDirection(direction);
    // The target is kept only for a spread gun that homes; UpdateStraight needs both the target
    // and m_Homing before it steers.
    if (m_BulletData.m_FireType == FireType::SpreadShoot && m_BulletData.m_Homing) m_TargetMove = target;
    m_Homing = m_BulletData.m_Homing;
    // A full interval passes before the first correction, 0.1 s by default.
    m_TimeHoming = m_DeltaTimeHoming;
    DoStartMove();
}

void E_BulletController::StartMove(Vec2 direction, Vec2 /*aimPosition*/) {
    ResetData();
    SetDirection(direction);
    DoStartMove();
}

void E_BulletController::StartMove(Vec2 direction, const Ref<Node>& target, bool /*separate*/, bool homing) {
    ResetData();
    SetDirection(direction);
    // Asked to home, it homes whatever its own row says.
    if (homing || (m_BulletData.m_FireType == FireType::SpreadShoot && m_BulletData.m_Homing)) m_TargetMove = target;
    // Takes the argument, not the gun's setting: with false, a homing gun's target is remembered
    // but not followed until m_Homing is turned on, as AimAfterSeperate does.
    m_Homing = homing;
    DoStartMove();
}

void E_BulletController::StartMove(Vec2 direction, const Ref<Node>& target, float homingDelay, bool /*separate*/) {
    ResetData();
    SetDirection(direction);
    // This form leaves m_Homing off; CheckToActivateHoming reads the delay and turns it on later.
    m_HomingDelay = homingDelay;
    if (m_BulletData.m_FireType == FireType::SpreadShoot && m_BulletData.m_Homing) m_TargetMove = target;
    if (m_Rigibody) m_Rigibody->SetVelocity({0, 0});
    DoStartMove();
}

void E_BulletController::StartMove(Vec2 direction, const Ref<Node>& target, const EnemyGunModel& gun,
                                   Prefab<E_BulletController> bullet, const Ref<Node>& parent) {
    ResetData();
    SetDirection(direction);
    if (m_BulletData.m_FireType == FireType::SpreadShoot && m_BulletData.m_Homing) m_TargetMove = target;
    if (m_Rigibody) m_Rigibody->SetVelocity({0, 0});
    m_SpawnBulletOnBoom = true;
    // A copy of its own, set after ResetData because that clears any split.
    m_Bullet2Config = gun.Clone();
    m_Bullet2Pre = bullet;
    m_ParentEnemy = parent;
    DoStartMove();
}

void E_BulletController::StartMove(Vec2 direction, const EnemyGunModel& gun, Prefab<E_BulletController> bullet) {
    ResetData();
    SetDirection(direction);
    if (m_Rigibody) m_Rigibody->SetVelocity({0, 0});
    m_SpawnBulletOnBoom = true;
    m_Bullet2Config = gun.Clone();
    m_Bullet2Pre = bullet;
    DoStartMove();
}

void E_BulletController::StartMove() {
    ResetData();
    if (m_Rigibody) {
        m_Rigibody->m_GravityScale = 1;
        m_Rigibody->SetConstraints(Constraints::None);
    }
    // Set before DoStartMove, which tests it to tell a drop bullet from the other flights.
    m_PhysicsBullet = true;
    DoStartMove();
}

void E_BulletController::SpawnLaser(Vec2 direction, Vec2 /*startPosition*/) {
    ResetData();
    SetDirection(direction);
    DoStartMove();
}

float E_BulletController::GetBulletSpeed() const {
    // Speed 4 at a factor of 0.5 gives 2; the floor keeps a factor of 0 from stopping the bullet
    // altogether.
    return std::max(0.1f, m_BulletData.m_BulletSpeed * RunField::EnemyBulletSpeed());
}

void E_BulletController::ShowFlight(bool show) {
    if (m_BulletSprite) m_BulletSprite->SetActive(show);
    if (m_SprFly) m_SprFly->SetActive(show);
    if (m_VisualizeParticle) m_VisualizeParticle->SetActive(show && m_ParticleImpact);
}

void E_BulletController::DoIdle() {
    ShowFlight(true);
    if (m_ParticleIdle) m_ParticleIdle->Play();
}

void E_BulletController::StopIdleParticle(bool clear) {
    if (!m_ParticleIdle) return;
    m_ParticleIdle->Stop();
    if (clear) m_ParticleIdle->Clear();
}

void E_BulletController::ClearTrail() {
    if (m_Trail) m_Trail->Clear();
}

void E_BulletController::StopSmoke() {
    if (m_Smoke) m_Smoke->Stop();
}

// Launches the flight in one of three ways: a drop bullet falls with a spin, a laser stands still
// for a moment, and the rest get a velocity and a life time. The first two return early, so
// LateUpdate never ends them by range.
void E_BulletController::DoStartMove() {
    m_StartPos = Position();
    if (RunScene* run = GetInGameBase()) run->OnEnemyBulletSpawned(*this);
    DoIdle();
    Body& body = *m_Rigibody;
    if (m_PhysicsBullet && m_DropBullet) {
        timeCount = 0;
        body.m_GravityScale = kDropGravity;
        body.SetConstraints(Constraints::None);
        body.SetAngularVelocity(kDropSpin);
        m_ExistTime = kDropExistTime;
        return;
    }
    if (m_BulletData.m_BeLaser) {
        Invoke("DoLaserEnd", kLaserTime, [this] { EndMove(); });
        return;
    }
    timeCount = 0;
    const float speed = GetBulletSpeed();
    // Without gravity, FlyWithRigi lets UpdateStraight steer the bullet each step. With gravity,
    // physics alone bends the path, and the launch uses the data's speed without the hero's
    // factor.
    if (m_BulletData.m_BulletGravityScale == 0) {
        FlyWithRigi = true;
        body.SetVelocity(m_MoveDirect * speed);
    } else {
        body.m_GravityScale = m_BulletData.m_BulletGravityScale;
        body.SetVelocity(m_MoveDirect * m_BulletData.m_BulletSpeed);
    }
    TurnTo(m_MoveDirect);
    // An accuracy of 20 turns the shot at random by up to 10 degrees either way; 1 or less leaves
    // it true.
    if (m_BulletData.m_BulletAngleAccurency > 1) {
        const float half = m_BulletData.m_BulletAngleAccurency / 2;
        const float turn = Random::Range(-half, half);
        m_MoveDirect = Rotated(m_MoveDirect, turn);
        TurnTo(m_MoveDirect);
        if (FlyWithRigi || m_PhysicsBullet) body.SetVelocity(m_MoveDirect * speed);
    }
    // Armed here and used up by the first spinning step in UpdateStraight.
    ApplyAngleVelocity = m_BulletData.m_AngleVelocity > 0;
    if (m_Smoke) {
        m_Smoke->GetNode().SetActive(true);
        m_Smoke->Play();
    }
    m_StartTime = Time::Now();
    // A range of 6 at speed 3 gives 2 s. The hero's factor is not counted, so slowing bullets
    // shortens the distance they cover, not their time.
    m_LifeTime = m_BulletData.m_BulletRange / m_BulletData.m_BulletSpeed;
    m_HasLifeTime = true;
}

void E_BulletController::LateUpdate() {
    if (RunField::IsPaused() || !IS_ALIVE || !m_HasLifeTime) return;
    // Running out of range bursts like a ground hit, but with no collider to pass on.
    if (Time::Now() >= m_StartTime + m_LifeTime) DoBoomWithGround(nullptr);
}

// Expects at least 1: Deploy comes back only when the countdown in FixedUpdate reaches 0. The
// frames counted are physics steps, and the bullet flies in the same step that ends the wait.
void E_BulletController::SetFrameWait(int frames) {
    m_FrameWait = frames;
    Deploy = false;
    if (m_SpineHolder) m_SpineHolder->SetActive(false);
}

// Sorts the bullet by kind, with the first match deciding: thrown, laser, dropped, rolling, then
// plain. Thrown, laser and dropped bullets return before any steering.
void E_BulletController::FixedUpdate() {
    if (m_FrameWait > 0) {
        --m_FrameWait;
        if (m_FrameWait == 0) {
            Deploy = true;
            if (m_SpineHolder) m_SpineHolder->SetActive(true);
        }
    }
    if (!IS_ALIVE || !Deploy || !m_Rigibody) return;
    const float step = Time::FixedDelta();
    timeCount += step;
    Body& body = *m_Rigibody;
    if (m_ThrowBullet) {
        // A thrown bullet bursts 1 s after it comes to rest. The IsInvoking test keeps later steps
        // from queueing the burst again.
        if (SqrLength(body.Velocity()) < 1e-10f && !IsInvoking("DoBoomOnAir"))
            Invoke("DoBoomOnAir", 1, [this] { DoBoomOnAir(); });
        return;
    }
    if (m_BulletData.m_BeLaser) return;
    body.SetSimulated(true);
    if (m_DropBullet) {
        ExistTimeCount += step;
        const bool bounced = m_ReflectCount > 0;
        if (bounced && !IsInvoking("DoPrepareBoom")) Invoke("DoPrepareBoom", 0.5f, [this] { DoPrepareBoom(); });
        // With an exist time of 2 s, a bullet that has not bounced gets 3 s and one that has gets
        // 2; the third bounce ends it at once.
        if (ExistTimeCount > m_ExistTime + (bounced ? 0.0f : 1.0f) || m_ReflectCount >= 3) {
            ExistTimeCount = 0;
            body.Stop();
            body.SetConstraints(Constraints::FreezeAll);
            DoBoomOnAir();
        }
        return;
    }
    if (m_PhysicsBullet) {
        if (m_Collider) {
            m_Collider->SetEnabled(true);
            // A solid collider lets the bullet rest and roll on what it meets, where a trigger
            // would pass through.
            m_Collider->SetTrigger(false);
        }
    } else {
        if (NewVelocityApply) {
            if (m_PhysicCollider) return;
            body.SetVelocity(GetNode().Right() * GetBulletSpeed());
            NewVelocityApply = false;
        }
        if (FlyWithRigi) {
            UpdateStraight(step);
            return;
        }
        // Reached by flights under gravity, which use the timer below only when the template asks
        // for it.
        if (!m_TimeDestroy) return;
    }
    ExistTimeCount += step;
    if (ExistTimeCount > m_ExistTime) {
        ExistTimeCount = 0;
        DoBoomOnAir();
    }
}

// Corrects in intervals, not every step: 60 degrees a second at 0.1 s turns at most 6 degrees each
// time. The velocity is set here as well, since TurnToward sets it only for FlyWithRigi flights.
void E_BulletController::UpdateHoming(float step, Vec2 target) {
    m_TimeHoming -= step;
    if (m_TimeHoming >= 0) return;
    TurnToward(target, m_Angle * m_DeltaTimeHoming);
    m_Rigibody->SetVelocity(m_MoveDirect * GetBulletSpeed());
    m_TimeHoming = m_DeltaTimeHoming;
}

void E_BulletController::TurnToward(Vec2 point, float maxDegrees) {
    const Vec2 to = point - Position();
    const float a = SignedAngle(m_MoveDirect, to);
    const Vec2 direction =
        (a == 0 || std::abs(maxDegrees) >= std::abs(a)) ? to : Rotated(m_MoveDirect, a > 0 ? maxDegrees : -maxDegrees);
    m_MoveDirect = Normalized(direction);
    TurnTo(m_MoveDirect);
    if (FlyWithRigi && m_Rigibody) m_Rigibody->SetVelocity(m_MoveDirect * GetBulletSpeed());
}

// Homing comes first, then the boomerang's return, then spin and acceleration. A homing bullet
// without a target falls through and keeps flying.
void E_BulletController::UpdateStraight(float step) {
    Body& body = *m_Rigibody;
    if (m_Homing && m_TargetMove) {
        UpdateHoming(step, m_TargetMove->Position());
        return;
    }
    if (m_BoomerangBullet && m_ReturnSequence) {
        // With no owner or hit box to return to, the flight simply ends.
        if (!m_Owner || !m_Owner->m_HitBox) return EndMove();
        const Vec2 home = m_Owner->m_HitBox->Position();
        TurnTo(home - Position());
        body.SetVelocity(GetNode().Right() * GetBulletSpeed());
        // A squared distance, so the bullet is home within about 0.7 units.
        if (SqrDistance(home, Position()) < 0.5f) {
            m_ReturnSequence = false;
            EndMove();
        }
        return;
    }
    const bool spins = m_BulletData.m_AngleVelocity != 0 && !m_BulletData.m_Homing;
    if (spins) {
        body.SetType(BodyType::Dynamic);
        body.SetConstraints(Constraints::None);
        // The torque is applied once, since repeating it each step would keep speeding up the
        // spin. The velocity then follows the turning heading, which curves the path.
        if (std::exchange(ApplyAngleVelocity, false)) body.AddTorque(m_BulletData.m_AngleVelocity);
        if (m_BulletData.m_BulletAccelerate == 0) body.SetVelocity(GetNode().Right() * GetBulletSpeed());
    }
    if (m_BulletData.m_BulletAccelerate != 0 && !m_PhysicCollider) {
        const float speed =
            std::max(MinSpeed, GetBulletSpeed() + 0.5f * m_BulletData.m_BulletAccelerate * timeCount * timeCount);
        body.SetVelocity(GetNode().Right() * speed);
    }
}

void E_BulletController::CheckToActivateHoming() {
    if (!m_BulletData.m_Homing || m_Homing || !m_TargetMove) return;
    // A positive delay counts flight time; otherwise homing starts within 4 units of the target,
    // 16 being the square.
    if (m_HomingDelay > 0 ? timeCount >= m_HomingDelay : SqrDistance(m_TargetMove->Position(), Position()) < 16)
        m_Homing = true;
}

void E_BulletController::TweenerUpdate() {
    if (!m_Rigibody) return;
    // The position is moved by hand below, so any velocity left on the body would add to the step.
    m_Rigibody->SetVelocity({0, 0});
    CheckToActivateHoming();
    if (!m_Homing || !m_TargetMove) GetNode().Rotate(m_BulletData.m_AngleVelocity * 0.017453292f);
    // Speed grows linearly with time here, unlike the squared growth in UpdateStraight.
    const float speed = std::max(MinSpeed, m_BulletData.m_BulletAccelerate * timeCount + GetBulletSpeed());
    const Vec2 step = GetNode().Right() * (speed * Time::FixedDelta());
    SetPosition(Position() + step);
    // Holds the whole step, not a unit vector: speed 5 over 0.02 s leaves a length of 0.1.
    m_MoveDirect = step;
}
