#pragma once

#include <vector>

#include "data/catalogue/enemies/enemy_gun_model.h"
#include "enemies/bosses/arrow_rains.h"
#include "enemies/bosses/cycle_boss.h"

class GhostCircularShoot;
class GhostMegaSummon;
class GhostShootAndRun;
class MovingTowardPosBehavior;
class PunchTowardBehavior;
class WaitAndDoStuffBehavior;

// What the first two ghosts share: between their attacks they roam with their gun on (it fires at each cooldown of
// their record), and they idle with "run", never standing still. Their own bullets never home.
class RoamingGhost : public CycleBoss {
public:
    void StartFirst() override;
    void Update() override;
    void DoIdle(bool isForce) override;
    void LoadWeaponConfig() override;
    // One bullet of `m_NonHomingBullets` from `startPos` along `direction`.
    void SpawnNonHomingBullet(Vec2 startPos, Vec2 direction);
    // A ring of `count` non-homing bullets in one frame, from the way it faces.
    void FireRing(int count);

    EnemyGunModel m_NonHomingBullets;
    // The gun fires only while it roams.
    bool isFreeMoving = false;

protected:
    // The copy of the gun that the ghost's own volleys fire.
    virtual EnemyGunModel NonHoming(const EnemyGunModel& gun) const = 0;
    void Roam(bool on);
    // Roams for [roamMin, roamMax] s with its gun on, then holds its fire for `attack`, which ends itself.
    void RoamThen(BossChoices& choices, BossBehavior& attack, float roamMin, float roamMax);
};

// The first ghost roams, then stops and sprays 30 to 45 bullets at random angles, 0.2 s apart, and closes with a ring
// of 16 round the way to the hero.
class Act2_Ghost3 : public RoamingGhost {
public:
    void OnCreate() override;
    void DeclareRig(RigNeeds& needs) const override;
    void DoAttackRandom();

    int m_MinFreeShoot = 30, m_MaxFreeShoot = 45;
    float m_FreeShootDeltaTimeBullet = 0.2f;
    float m_FreeShootBulletSpeed = 5;
    int m_CircularShootCount = 16;
    GhostCircularShoot* m_FreeShootBehavior = nullptr;

protected:
    void BuildChoices(BossChoices& choices) override;
    EnemyGunModel NonHoming(const EnemyGunModel& gun) const override;
    virtual Routine ISpawnRandomBullet();
    virtual Routine ISpawnLastCircle();
    GV_BOSS_TUNING_AFTER(CycleBoss, m_MinFreeShoot, m_MaxFreeShoot, m_FreeShootDeltaTimeBullet, m_FreeShootBulletSpeed,
                         m_CircularShootCount);

private:
    Routine IScheduleRandomAttack();
    // Every way out of the spray finishes the attack and ends the skill, so the ghost roams on.
    void EndFreeShoot();
};

// The second ghost roams, then aims and dashes at two and a half times its speed, firing a ring of eight round the way
// it goes five times in the dash.
class Act9_Ghost4 : public RoamingGhost {
public:
    void OnCreate() override;
    void SpawnSideBullets();
    void DoAttackCircle() { SpawnSideBullets(); }

    float m_PunchSpeedModifier = 2.5f;
    int m_CircularShootCount = 8;
    float m_NonHomingBulletModifier = 1.25f;
    GhostShootAndRun* m_DashAndShootBehavior = nullptr;

protected:
    void BuildChoices(BossChoices& choices) override;
    EnemyGunModel NonHoming(const EnemyGunModel& gun) const override;
    GV_BOSS_TUNING_AFTER(CycleBoss, m_PunchSpeedModifier, m_CircularShootCount, m_NonHomingBulletModifier);
};

// The grave ghost: three charges ("skill1"), a chasing arrow rain ("skill2"), or a walk to the arena's middle that is
// always followed by a rain of poison over the whole arena (also "skill2").
class Act28_Ghost7 : public ArrowRainBoss {
public:
    Act28_Ghost7();
    void OnCreate() override;
    void StartFirst() override;

    std::string m_PunchAnimationName = "skill1";
    float m_PunchSpeedModifier = 2.5f;
    float m_PunchDmgModifier = 2;
    int m_PunchTime = 3;
    float m_MovingTowardSpeedMultiplier = 2;
    float m_PoisonLifeTime = 5;
    float m_RandomSummonTime = 3;
    float m_SpiralSummonTime = 3;
    float m_SpawnPoisonCD = 0.2f;
    float m_ChaseSpawnCD = 0.2f;
    int m_RandomSpawnMultiplier = 1;
    Vec2 m_CenterPos{0, 0};
    PunchTowardBehavior* m_PunchBehavior = nullptr;
    GhostMegaSummon* m_MegaSummon = nullptr;
    MovingTowardPosBehavior* m_MovingTowardCenterBehavior = nullptr;

protected:
    void BuildChoices(BossChoices& choices) override;
    GV_BOSS_TUNING_AFTER(ArrowRainBoss, m_PunchAnimationName, m_PunchSpeedModifier, m_PunchDmgModifier, m_PunchTime,
                         m_MovingTowardSpeedMultiplier, m_PoisonLifeTime, m_RandomSummonTime, m_SpiralSummonTime,
                         m_SpawnPoisonCD, m_ChaseSpawnCD, m_RandomSpawnMultiplier);
};
