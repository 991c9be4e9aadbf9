#pragma once

#include "data/catalogue/enemies/enemy_gun_model.h"
#include "enemies/units/e_mover.h"
#include "engine/scene/prefab.h"

class E_BulletController;

// The enemy that fires its gun: a walker that, each time its cooldown runs out, aims (for the gun's warm-up), then
// fires its volleys, a fan centred on the aim or a ring round it, batch after batch, and may fire once more as it dies.
// The skeletal shooter, the slashing and dashing kinds and the boss unit are built on it.
class E_Shooter : public E_Mover {
public:
    void OnCreate() override;
    void LoadPrefabs() override;
    void ResetData() override;
    void SetConfig(const ZombieModel& data) override;
    void DoKnockBack(float knockBackForce, Vec2 direct) override;
    void DoDie(float dam, DamType damType, bool animDie) override;
    void Expire(bool animDie) override;

    virtual void LoadWeaponConfig();
    virtual void OnAttackFinish();
    virtual Vec2 GetFirePoint() const;
    virtual Routine ISpawnBullet();
    virtual void SubControlBeforeShoot() {}
    virtual void SubControlAfterShoot() {}
    virtual void SpawnBullet(Vec2 startPos, Vec2 direction);
    virtual void SpawnBullet(Vec2 startPos, Vec2 targetVector, int number);
    virtual void UpdateAiming();
    virtual void ForceAiming();
    virtual void KnockBack(Vec2 startPos, Vec2 targetVector);
    virtual void ScheduleFire();
    virtual Routine IScheduleFire();
    virtual void GetLastAimPos();
    virtual void FireOnDie();
    virtual void SpawnControl(int index, int total);

    Shared<EnemyGunModel> m_CurGun;
    Prefab<E_BulletController> m_PrefabBullet;
    Prefab<E_BulletController> DefaultBulletPrefab;
    bool m_CanShoot = true;
    bool m_BulletSpawnWhenAlive = true;
    bool m_BulletSpawnOnDie = false;
    bool m_AimOnFire = false;
    bool m_CorrectAim = true;
    Ref<Node> m_CurAimTarget;
    Ref<Node> m_DefaultAimTarget;
    Vec2 m_AimPosition{0, 0};
    Vec2 m_LastAimPos{0, 0};
    Ref<Node> m_CustomFirePoint;
    bool m_IsShooting = false;

protected:
    void UpdateAI() override;
    void UpdateAIMoving() override;
    void AIUpdateAttack() override;
    void DoAttack() override;
    void StopShooting();
    void LoadBulletPrefab();

    RoutineHandle m_ShootRoutine, m_ScheduleRoutine;

private:
    float AimAngle(Vec2 firePoint) const;
};

// The shooter that leaves a poison cloud where it dies rather than a last volley.
class E_PoisonType : public E_Shooter {
public:
    void FireOnDie() override;
    // The cloud of any poison kind where `enemy` falls, in place of a last volley: the big one for an elite or a boss,
    // hurting by its melee damage for `lifetime` seconds.
    static void LeavePoisonCloud(EnemyController& enemy, float lifetime);

    float m_PoisonLifetime = 5;
};
