#pragma once

#include <string>
#include <vector>

#include "data/catalogue/enemies/enemy_gun_model.h"
#include "data/enums/enemy_name_code.h"
#include "enemies/bosses/animated_summon.h"
#include "enemies/bosses/cycle_boss.h"

class E_BulletController;
class TrollShockwaveAttackBehavior;

// The snail's spit: its animation plays once, and each of its shoot events raises OnShoot with where the spit leaves:
// the first of a use from the bone "<stem>_1", every later one from "<stem>_2". It ends as the animation completes.
class Snail4ShootBehavior : public BossBehavior {
public:
    Snail4ShootBehavior(BossController& boss, std::string animationName, std::string eventShootName,
                        std::string boneFirePointName);

    void InitAnim() override;
    void StartSkill(bool isLimitedTime, float timeLimit) override;
    void Update(float deltaTime) override;
    void EndSkill() override;
    void DeclareRig(RigNeeds& needs) const override;
    virtual void DoAnimAttack();

    Ref<Rig> m_SkeletonAnimation;
    std::string animationName;
    std::string eventShootName;
    std::string boneFirePointName;
    Bone firePoint1, firePoint2;
    int shootTime = 0;
    Action<Vec2> OnShoot;
};

// Small snails at the summon animation's event, one at each bone "<boneName>1" to "<boneName><count>" that the shell
// has.
class Snail4Summon : public AnimatedSummon<SummonCloneBehavior> {
public:
    Snail4Summon(BossController& boss, EnemyNameCode enemy, int count, std::string boneName, std::string animationName,
                 std::string animationEvent);
    void InitAnim() override;
    void SummonEnemies() override;
    void DeclareRig(RigNeeds& needs) const override;

    std::string boneName;
    std::vector<Bone> summonBones;
};

// The snail never charges. After each walk, one in three each: it spits small bullets from its two mouths ("skill1")
// that fly off every way and curl down onto spots round it; it slams twice ("skill3") with the troll's shock waves; or
// its shell gives up small snails ("skill2"), which go with it when it dies.
class Act24_Snail4 : public CycleBoss {
public:
    Act24_Snail4();
    void OnCreate() override;
    void LoadPrefabs() override;
    void LoadWeaponConfig() override;
    void StartFirst() override;
    void DoDie(float dam, DamType damType, bool animDie) override;
    using CycleBoss::SpawnBullet;
    void SpawnBullet(Vec2 startPos, Vec2 direction) override;
    void DoAttackSmall(Vec2 firePoint);
    void SpawnSmallBullet(Vec2 startPos, Vec2 target, Vec2 direction);
    static Vec2 GetRandomDirection();
    // A unit vector at a random angle between the two, in degrees.
    static Vec2 GetRandomDirection(float fromDegrees, float toDegrees);

    std::string m_SummonAnimationName = "skill2";
    std::string m_SummonEventName = "skill2";
    std::string m_SummonBoneName = "mini_";
    EnemyNameCode m_EnemyToSummon = EnemyNameCode::act24_snail4_mini;
    int m_SummonCount = 5;
    std::string m_ShootAnimationName = "skill3";
    std::string m_ShootEventname = "skill3";
    std::string m_ShootSmallAnimationName = "skill1";
    std::string m_ShootSmallEventName = "skill1";
    std::string m_ShootSmallFirePointName = "Fire_Point";
    std::string m_SmallBulletConfigName = "snail4_small";
    Shared<EnemyGunModel> m_SmallBulletConfig;
    Prefab<E_BulletController> m_SmallBullet;
    // How far from the snail the small bullets come down.
    float m_MinRange = 0, m_MaxRange = 0;
    Prefab<> m_ShockwaveTrailAttack;
    TrollShockwaveAttackBehavior* m_TrollGroundAttack = nullptr;
    Snail4ShootBehavior* m_ShootBehaivor = nullptr;
    Snail4Summon* m_SummonCloneBehavior = nullptr;

protected:
    void BuildChoices(BossChoices& choices) override;
    GV_BOSS_TUNING_AFTER(CycleBoss, m_SummonAnimationName, m_SummonEventName, m_SummonBoneName, m_EnemyToSummon,
                         m_SummonCount, m_ShootAnimationName, m_ShootEventname, m_ShootSmallAnimationName,
                         m_ShootSmallEventName, m_ShootSmallFirePointName, m_SmallBulletConfigName, m_MinRange,
                         m_MaxRange);

private:
    Routine IScheduleLastFire(Vec2 firePoint);
    Routine ISpawnSmallBullets(Vec2 firePoint);
};
