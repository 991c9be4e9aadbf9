#pragma once

#include "data/catalogue/enemies/enemy_gun_model.h"
#include "enemies/bosses/cycle_boss.h"

class E_BulletController;
class PunchTowardAndShootWithAnimBehavior;
class PunchTowardBehavior;
class PunchTowardBehaviorTemp;
class SummonCloneBehavior;

// The golem walks at the hero, then either charges ("skill1") or throws from its left hand ("skill2").
class Act1_Golem1 : public CycleBoss {
public:
    Act1_Golem1();
    void OnCreate() override;

    std::string m_PunchAnimationName = "skill1";
    std::string m_ShootAnimationName = "skill2";
    std::string m_ShootEventname = "skill2";
    float m_PunchSpeedModifier = 2.5f;
    PunchTowardBehavior* m_PunchBehavior = nullptr;
    ShootingBehavior* m_ShootingBehavior = nullptr;

protected:
    GV_BOSS_TUNING_AFTER(CycleBoss, m_PunchAnimationName, m_ShootAnimationName, m_ShootEventname, m_PunchSpeedModifier);
};

// The worm spits ("attack") or lunges on timers alone: its body has no charge animations.
class Act1_Worm1 : public CycleBoss {
public:
    Act1_Worm1();
    void OnCreate() override;

    std::string m_ShootAnimationName = "attack";
    std::string m_ShootEventname = "skill";
    float m_PunchSpeedModifier = 2.5f;
    ShootingBehavior* m_ShootingBehavior = nullptr;
    PunchTowardBehaviorTemp* m_PunchTowardBehavior = nullptr;

protected:
    GV_BOSS_TUNING_AFTER(CycleBoss, m_ShootAnimationName, m_ShootEventname, m_PunchSpeedModifier);
};

// The boar only ever charges, and walks rather than runs between charges.
class Act4_Boar1 : public CycleBoss {
public:
    Act4_Boar1();
    void OnCreate() override;
    std::string GetAnimMove() const override { return "walk"; }

    std::string m_PunchAnimationName = "skill";
    float m_PunchSpeedModifier = 2.5f;
    PunchTowardBehavior* m_PunchBehavior = nullptr;

protected:
    GV_BOSS_TUNING_AFTER(CycleBoss, m_PunchAnimationName, m_PunchSpeedModifier);
};

// The orc charges at twice the animation speed, firing a pair of side bullets every 1.5 units of its rush, or fires
// its gun ("skill2").
class Act28_Orc10 : public CycleBoss {
public:
    Act28_Orc10();
    void OnCreate() override;
    void LoadPrefabs() override;
    void LoadWeaponConfig() override;
    // One pair square to the way to the target, from the fire point.
    void SpawnSideBullets();
    void SpawnSideBullet(Vec2 startPos, Vec2 direction);
    void DoSideBullets() { SpawnSideBullets(); }

    std::string m_PunchAnimationName = "skill1";
    std::string m_ShootAnimationName = "skill2";
    std::string m_ShootEventname = "skill2";
    float m_PunchSpeedModifier = 2.5f;
    float m_PunchShootInterval = 1.5f;
    std::string m_SideBulletConfigName = "dragon1";
    Shared<EnemyGunModel> m_SideBulletConfig;
    Prefab<E_BulletController> m_PrefabSideBullet;
    PunchTowardAndShootWithAnimBehavior* m_PunchBehavior = nullptr;
    ShootingBehavior* m_ShootingBehavior = nullptr;

protected:
    GV_BOSS_TUNING_AFTER(CycleBoss, m_PunchAnimationName, m_ShootAnimationName, m_ShootEventname, m_PunchSpeedModifier,
                         m_PunchShootInterval, m_SideBulletConfigName);
};

// The great worm spits ("attack") or calls up two small worms across the arena, twice as often; they go with it.
class Act10_Worm3 : public CycleBoss {
public:
    Act10_Worm3();
    void OnCreate() override;
    void DoDie(float dam, DamType damType, bool animDie) override;

    std::string m_ShootAnimationName = "attack";
    std::string m_ShootEventname = "skill";
    EnemyNameCode m_EnemyToSummon = EnemyNameCode::act10_miniworm1;
    int m_SummonCount = 2;
    ShootingBehavior* m_ShootingBehavior = nullptr;
    SummonCloneBehavior* m_SummonCloneBehavior = nullptr;

protected:
    GV_BOSS_TUNING_AFTER(CycleBoss, m_ShootAnimationName, m_ShootEventname, m_EnemyToSummon, m_SummonCount);
};
