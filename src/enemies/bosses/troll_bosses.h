#pragma once

#include "enemies/bosses/cycle_boss.h"

class PunchTowardBehavior;
class TrollShockwaveAttackBehavior;

// The trolls walk at the hero, then either charge ("skill1") or slam the ground twice ("skill2"), each slam firing a
// volley from the right hand.
class TrollBoss : public CycleBoss {
public:
    TrollBoss();
    void OnCreate() override;

    std::string m_PunchAnimationName = "skill1";
    std::string m_ShootAnimationName = "skill2";
    std::string m_ShootEventname = "skill2";
    float m_PunchSpeedModifier = 2.5f;
    int m_PunchTime = 1;
    PunchTowardBehavior* m_PunchBehavior = nullptr;
    TrollShockwaveAttackBehavior* m_TrollGroundAttack = nullptr;

protected:
    GV_BOSS_TUNING_AFTER(CycleBoss, m_PunchAnimationName, m_ShootAnimationName, m_ShootEventname, m_PunchSpeedModifier,
                         m_PunchTime);
};

// The first troll's slams send shock waves along the ground, and its series ends with a slower slam that sends a ring
// of eight, the first toward the hero.
class Act1_Troll1 : public TrollBoss {
public:
    void OnCreate() override;
    void LoadPrefabs() override;
    using TrollBoss::SpawnBullet;
    void SpawnBullet(Vec2 startPos, Vec2 direction) override;
    void DoLastAttack();

    // The trail that the shock waves leave.
    Prefab<> m_ShockwaveTrailAttack;
};

// One ground shock wave of the boss's gun, `speedFactor` times its speed, laying `trail` (the run's shock-wave trail
// when it has none) when the gun's bullet runs along the ground; any other bullet of the gun simply flies.
void SpawnShockwave(E_Shooter& boss, const Prefab<>& trail, Vec2 startPos, Vec2 direction, float speedFactor = 1);

// The big troll charges three times in a row and slams twice, with no last slam.
class Act18_Troll6 : public TrollBoss {
public:
    Act18_Troll6() { m_PunchTime = 3; }
    void OnCreate() override;
};
