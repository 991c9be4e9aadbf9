#pragma once

#include "enemies/projectiles/enemy_projectile.h"
#include "engine/async/routine.h"
#include "engine/scene/prefab.h"

class Body;
class E_PoisonousSmoke;
class ParticleSystem;
class TrailRenderer;

// A blob of poison that flies straight for its life time and then bursts into a cloud where it is. Touching the
// hero's hit box hurts once, by its shooter's shot damage, and then bursts it on the spot or simply takes it away, as
// its template says. Shooters take one from the pool, set its owner, its place and the cloud it leaves, then start it.
class EyebatPoisonBullet : public EnemyProjectile {
public:
    static constexpr float kCloudTime = 5;
    static constexpr const char* kScorpio2Path = "Prefabs/Gameplay/Characters/Enemy/EnemyBullet/Scorpio2Bullet";
    static constexpr const char* kEyebat4Path = "Prefabs/Gameplay/Characters/Enemy/EnemyBullet/Eyebat4Bullet";
    static constexpr const char* kRemainsPath = "Prefabs/Gameplay/Characters/Enemy/EnemyBullet/EyebatBulletPoison";

    virtual void StartMove(Vec2 direction, float speed);
    // Ends the flight in a cloud.
    virtual void Burst();
    // Stops its routines and goes back to its pool.
    virtual void End();
    virtual void ResetData();

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Body> m_Rigidbody;
    Ref<Node> m_BulletSprite;
    Ref<ParticleSystem> m_BulletParticle;
    Ref<TrailRenderer> m_BulletTrail;
    Prefab<E_PoisonousSmoke> m_BulletPoison;
    float m_Speed = 0;
    Vec2 m_MoveDirection{0, 0};
    float m_LifeTime = 1;
    bool canHitHero = false;
    bool m_PoisonOnTouch = true;
    bool m_RotateWithDirect = true;

private:
    Routine IBurstAfter(float seconds);
    float OwnerShotDamage() const;
    void HideFlight();
};
