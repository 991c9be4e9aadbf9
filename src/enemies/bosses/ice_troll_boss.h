#pragma once

#include <vector>

#include "data/enums/enemy_name_code.h"
#include "enemies/bosses/animated_summon.h"
#include "enemies/bosses/cycle_boss.h"

class TrollShockwaveAttackBehavior;

// Small ice orcs at the summon animation's event: one at each of `summonPoint` round the boss, kept within the walls,
// or, with no points, `summonCount` of them across the arena as any clone summon places them.
class IceTrollSummon : public AnimatedSummon<SummonCloneBehavior> {
public:
    IceTrollSummon(BossController& boss, std::string animationName, std::string animationEvent, EnemyNameCode enemy,
                   int count, std::vector<Vec2> points);
    void SummonEnemies() override;

    std::vector<Vec2> summonPoint;
};

// The ice troll never charges: it slams the ground twice ("skill2"), each slam sending shock waves, and a third, slower
// slam sends a double ring, the second slower and turned half a step; or it calls up small ice orcs ("skill1"), which
// go with it when it dies.
class Act38_Ice_Troll4 : public CycleBoss {
public:
    Act38_Ice_Troll4();
    void OnCreate() override;
    void LoadPrefabs() override;
    void StartFirst() override;
    void DoDie(float dam, DamType damType, bool animDie) override;
    using CycleBoss::SpawnBullet;
    void SpawnBullet(Vec2 startPos, Vec2 direction) override;
    void SpawnBullet(Vec2 startPos, Vec2 direction, float speedMultiplier);
    void DoLastAttack();

    std::string m_SummonAnimationName = "skill1";
    std::string m_SummonAnimationEvent = "skill1";
    std::string m_ShootAnimationName = "skill2";
    std::string m_ShootEventname = "skill2";
    EnemyNameCode m_EnemyToSummon = EnemyNameCode::act38_ice_orc1_small;
    int m_SummonCount = 2;
    std::vector<Vec2> m_SummonPoint;
    float m_SideShockwaveSpeedMultiplier = 0.5f;
    Prefab<> m_ShockwaveTrailAttack;
    TrollShockwaveAttackBehavior* m_TrollGroundAttack = nullptr;
    IceTrollSummon* m_SummonBehavior = nullptr;

protected:
    void BuildChoices(BossChoices& choices) override;
    GV_BOSS_TUNING_AFTER(CycleBoss, m_SummonAnimationName, m_SummonAnimationEvent, m_ShootAnimationName,
                         m_ShootEventname, m_EnemyToSummon, m_SummonCount, m_SummonPoint,
                         m_SideShockwaveSpeedMultiplier);
};
