#pragma once

#include <string>
#include <vector>

#include "data/catalogue/enemies/enemy_gun_model.h"
#include "data/enums/enemy_name_code.h"
#include "enemies/bosses/cycle_boss.h"

class BeeShootingBehavior;
class E_BulletController;
class SummonSwarmBehavior;

// The bees fly at the hero, stop and empty their gun ("attack", for as long as the volley lasts), pause a second and
// fly again. The queen bee's stings fly straight, whatever the gun says of homing.
class Act2_Bee1 : public CycleBoss {
public:
    Act2_Bee1();
    void OnCreate() override;
    using CycleBoss::SpawnBullet;
    void SpawnBullet(Vec2 startPos, Vec2 direction) override;

    BeeShootingBehavior* m_ShootingBehavior = nullptr;
    std::string m_ShootAnimationName = "attack";

protected:
    void BuildChoices(BossChoices& choices) override;
    GV_BOSS_TUNING_AFTER(CycleBoss, m_ShootAnimationName);
};

// Each of its stings bursts at the end of its flight into a volley of small ones ("bee2_small").
class Act4_Bee2 : public Act2_Bee1 {
public:
    void LoadWeaponConfig() override;
    void LoadPrefabs() override;
    using Act2_Bee1::SpawnBullet;
    void SpawnBullet(Vec2 startPos, Vec2 direction) override;

    std::string m_SmallBulletConfigName = "bee2_small";
    Shared<EnemyGunModel> m_SmallBulletConfig;
    Prefab<E_BulletController> m_SmallBulletPrefab;

protected:
    GV_BOSS_TUNING_AFTER(Act2_Bee1, m_SmallBulletConfigName);
};

// The hive queen fires as the second bee does one time in three; otherwise it calls a swarm of bees round itself, in
// the formation its row gives, which dies with it.
class Act17_Bee3 : public Act4_Bee2 {
public:
    void OnCreate() override;
    void DoDie(float dam, DamType damType, bool animDie) override;

    EnemyNameCode m_EnemyToSummon = EnemyNameCode::act17_bee4;
    int m_SummonCount = 5;
    std::vector<Vec2> cloneSpawnPos;
    SummonSwarmBehavior* m_SummonCloneBehavior = nullptr;

protected:
    void BuildChoices(BossChoices& choices) override;
    GV_BOSS_TUNING_AFTER(Act4_Bee2, m_EnemyToSummon, m_SummonCount, cloneSpawnPos);
};
