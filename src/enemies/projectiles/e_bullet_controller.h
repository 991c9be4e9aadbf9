#pragma once

#include <functional>

#include "combat/damage/dam_model.h"
#include "data/catalogue/enemies/enemy_gun_model.h"
#include "data/catalogue/enemies/zombie_model.h"
#include "enemies/projectiles/enemy_projectile.h"
#include "enemies/projectiles/zombie_bullet_model.h"
#include "engine/scene/prefab.h"

class Body;
class Collider;
class HeroController;
class RunScene;
class PaintedRenderer;
class ParticleSystem;
class TrailRenderer;

// The pooled enemy bullet. A spawner takes one from its pool at the muzzle, gives it the enemy's record and gun
// (SetData), forgets any old end callback (RemoveCallback) and starts it with one of the StartMove forms. It then flies
// under physics until it meets the hero, a decoy, a shield or the ground, or its time runs out; it bursts (directly, or
// over an area), may split into a second volley, and goes back to its pool.
//
// e_bullet_controller.cpp holds the flight, e_bullet_impact.cpp the contacts, bursts, damage and the split.
class E_BulletController : public EnemyProjectile {
public:
    void SetData(const ZombieModel& zombieData, const EnemyGunModel& gunModel, EnemyController& enemy);

    // Each resets the flight, sets what it names and calls DoStartMove. The direction is the flight's first direction.
    void StartMove(Vec2 direction);
    void StartMove(Vec2 direction, const Ref<Node>& target);
    void StartMove(Vec2 direction, Vec2 aimPosition);
    void StartMove(Vec2 direction, const Ref<Node>& target, bool separate, bool homing);
    void StartMove(Vec2 direction, const Ref<Node>& target, float homingDelay, bool separate);
    // Splits on bursting into `gun` bullets of `bullet`.
    void StartMove(Vec2 direction, const Ref<Node>& target, const EnemyGunModel& gun, Prefab<E_BulletController> bullet,
                   const Ref<Node>& parent);
    void StartMove(Vec2 direction, const EnemyGunModel& gun, Prefab<E_BulletController> bullet);
    // A bullet that only falls and rolls under physics.
    void StartMove();
    void SpawnLaser(Vec2 direction, Vec2 startPosition);

    virtual void DoStartMove();
    virtual void RemoveCallback() { OnEndBullet = nullptr; }
    // Ends the flight with no burst, damage, effect or split.
    virtual void ForceDestroy();
    virtual void DoIdle();
    virtual void SpawnImpactFX();
    virtual void DoBoomWithGround(Collider* collider);
    virtual void DoBoomOnAir();
    virtual void CheckDamAOE();
    virtual void DoReflectWithGround(Collider* collider);
    virtual void PlaySoundHit() {}
    virtual void PlaySoundImpact() {}
    virtual void PlaySoundBoom();
    // False when the flight was already over.
    virtual bool DoBoomWithHero(Collider* collider, HeroController* hero);
    virtual void DoPrepareBoom() {}
    void DoCollideWithHero(Collider& collider);
    void DoCollideWithHeroIllusion(Collider& collider);
    void EndMove();

    // Turns the flight toward `point` by at most `maxDegrees`, locking on when that is enough; a flight on its body's
    // velocity keeps its speed along the new way.
    void TurnToward(Vec2 point, float maxDegrees);

    // The effective speed: the data's times the hero's enemy-bullet-speed factor, never below 0.1.
    float GetBulletSpeed() const;
    static RunScene* GetInGameBase();

    // The deploy delay: the body rests for `frames` frames before it flies.
    void SetFrameWait(int frames);
    void AimAfterDelay() { m_Homing = m_BulletData.m_Homing; }
    void AimAfterSeperate() { m_Homing = m_BulletData.m_Homing; }
    // For templates that move the bullet by hand rather than by its body's velocity, one physics step at a time.
    void TweenerUpdate();
    void CheckToActivateHoming();
    void CallIdle() {
        Invoke("ForceIdle", 0.05f, [this] { ForceIdle(); });
    }
    void ForceIdle() {
        if (m_BulletSprite) m_BulletSprite->SetActive(true);
    }
    void SetDelayBeforeFly(float seconds) { m_DelayBeforeFly = seconds; }
    void UpdateLaser() {}

    void OnCreate() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    // Set on the template.
    float m_DamRadius = 2.5f;
    bool m_ShakeWhenBoom = false;
    bool m_ParticleImpact = false;
    bool m_ParticleEndOnCollide = false;  // a burst clears the idle particles rather than letting them fade
    Ref<Node> m_SpineHolder;              // a figure's holder, which a sprite homing turns in place of the bullet
    Ref<Node> m_BulletSprite;
    Ref<Node> m_SprFly;
    Ref<Node> m_VisualizeParticle;
    Ref<ParticleSystem> m_ParticleIdle;
    Ref<TrailRenderer> m_Trail;
    Ref<ParticleSystem> m_Smoke;
    Prefab<> m_ImpactEffect;
    Ref<Collider> m_Collider;
    Ref<Collider> m_PhysicCollider;
    Ref<Body> m_Rigibody;
    float MinSpeed = 4;
    bool InteractWithGround = false;
    bool m_StunnedAbility = false;
    DamEffectModel m_DmgEffect;
    int m_DamInstanceID = 0;
    float m_DelayDisappear = 0;
    float m_ExistTime = 0;
    bool m_TimeDestroy = false;
    bool m_PhysicsBullet = false;
    bool m_DropBullet = false;
    bool m_ThrowBullet = false;
    bool m_BoomerangBullet = false;
    bool m_ThreeExplosion = false;
    Shared<EnemyGunModel> m_Bullet3Config;
    Prefab<E_BulletController> m_Bullet3Pre;
    float m_Angle = 60;  // the homing turn, degrees a second
    float m_DeltaTimeHoming = 0.1f;
    bool Deploy = true;

    // The flight.
    ZombieBulletModel m_BulletData;
    Shared<ZombieModel> m_ZombieData = ShareCopy(ZombieModel{});
    Vec2 m_MoveDirect{1, 0};
    Ref<Node> m_TargetMove;
    bool m_Homing = false;
    float m_TimeHoming = 0.05f;
    bool IS_ALIVE = false;
    Vec2 m_StartPos{0, 0};
    float m_StartTime = 0;
    float m_LifeTime = 0;
    // Only a flight that set its own life time runs out by range: lasers and drop bullets end otherwise.
    bool m_HasLifeTime = false;
    bool FlyWithRigi = false;
    float timeCount = 0;
    float ExistTimeCount = 0;
    int m_ReflectCount = 0;
    bool m_ReturnSequence = false;
    bool ApplyAngleVelocity = false;
    bool NewVelocityApply = false;
    bool m_SpawnBulletOnBoom = false;
    Shared<EnemyGunModel> m_Bullet2Config;
    Prefab<E_BulletController> m_Bullet2Pre;
    Ref<Node> m_ParentEnemy;
    Vec2 throwVelocity{0, 0};
    float m_HomingDelay = 0;     // seconds before a hand-moved bullet starts homing; 0 waits until it is near
    float m_DelayBeforeFly = 0;  // kept for templates
    bool completeReflect = false;
    std::function<void(E_BulletController&)> OnEndBullet;

protected:
    void ResetData();
    void SetDirection(Vec2 direction);
    void TurnTo(Vec2 direction);
    void StopBody();
    void EndStep();
    void ShowFlight(bool show);
    // At a burst: the idle particles stop (and go at once when `clear`), the trail and the smoke end.
    void StopIdleParticle(bool clear);
    void ClearTrail();
    void StopSmoke();
    void SpawnBulletOnBoom(bool groundHit);
    void SetFly(Vec2 startPosition, Vec2 direction);
    DamModel DirectHit() const;
    // Every m_DeltaTimeHoming seconds, turns at most m_Angle degrees a second toward `target`.
    void UpdateHoming(float step, Vec2 target);

private:
    void UpdateStraight(float step);
    void BurstAndForget(Collider* collider);
    Routine IReflect(Vec2 position, Vec2 direction);
    int m_FrameWait = 0;
};
