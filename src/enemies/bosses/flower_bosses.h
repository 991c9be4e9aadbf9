#pragma once

#include <string>

#include "data/catalogue/enemies/enemy_gun_model.h"
#include "data/enums/enemy_name_code.h"
#include "enemies/bosses/cycle_boss.h"
#include "enemies/bosses/troll_shockwave_attack_behavior.h"

class E_BulletController;
class MovingRandomlyBehavior;
class SummonCloneBehavior;

// The flower's throw: its animation `totalAttackTimes` times, each firing at its event, and no last throw; only the
// last completion ends it, whether or not the boomerangs are back.
class FlowerBoomerangShoot : public TrollShockwaveAttackBehavior {
public:
    FlowerBoomerangShoot(BossController& boss, std::string animationName, std::string eventShootName, int times);
};

// The wandering flower: it wanders, turning off the walls it meets, then throws boomerangs three times ("attack", at
// its event "skill") that fly back to it off the first wall they hit, or calls up two small flowers across the arena.
// Its flowers wither with it.
class Act5_Flower3 : public CycleBoss {
public:
    Act5_Flower3();
    void OnCreate() override;
    void StartFirst() override;
    void DoDie(float dam, DamType damType, bool animDie) override;
    using CycleBoss::SpawnBullet;
    // A bullet of its gun that turns back at the first wall it meets.
    void SpawnBullet(Vec2 startPos, Vec2 direction) override;

    std::string m_ShootAnimationName = "attack";
    std::string m_ShootEventname = "skill";
    int m_ShootTimes = 3;
    EnemyNameCode m_EnemyToSummon = EnemyNameCode::act5_flower2;
    int m_SummonCount = 2;
    MovingRandomlyBehavior* m_MoveRandomlyBehavior = nullptr;
    FlowerBoomerangShoot* m_ShootingBehavior = nullptr;
    SummonCloneBehavior* m_SummonCloneBehavior = nullptr;

protected:
    void BuildChoices(BossChoices& choices) override;
    GV_BOSS_TUNING_AFTER(CycleBoss, m_ShootAnimationName, m_ShootEventname, m_ShootTimes, m_EnemyToSummon,
                         m_SummonCount);
};

// What the two shooting flowers share: the main gun and a side volley of the gun `m_SideBulletConfigName`, both at
// "skill2"'s event, the side volley fired through the boss's volley routine. A choice of the side volley sets the gun's
// aim-on-fire, which re-aims each batch at the hero, and a choice of the main gun clears it.
class SideVolleyFlower : public CycleBoss {
public:
    SideVolleyFlower();
    void OnCreate() override;
    void LoadWeaponConfig() override;
    void LoadPrefabs() override;
    virtual void DoAttackSide();
    void SpawnSideBullet(Vec2 startPos, Vec2 direction);

    std::string m_ShootAnimationName = "skill2";
    std::string m_ShootEventname = "skill2";
    std::string m_SideBulletConfigName;
    Shared<EnemyGunModel> m_SideBulletConfig;
    Prefab<E_BulletController> m_SideBulletPrefab;
    ShootingBehavior* m_ShootingBehavior = nullptr;
    ShootingBehavior* m_SideShootingBehavior = nullptr;

protected:
    BossChoices::Option MainGun() { return BossChoices::Unlimited(*m_ShootingBehavior, 1, Aim(false)); }
    BossChoices::Option SideVolley() { return BossChoices::Unlimited(*m_SideShootingBehavior, 1, Aim(true)); }
    GV_BOSS_TUNING_AFTER(CycleBoss, m_ShootAnimationName, m_ShootEventname, m_SideBulletConfigName);

private:
    Action<> Aim(bool onFire);
};

// The walking flower walks at the hero, then fires its main gun, its side volley ("flower4_side") or calls up two
// small flowers, which wither with it.
class Act5_Flower4 : public SideVolleyFlower {
public:
    Act5_Flower4();
    void OnCreate() override;
    void DoDie(float dam, DamType damType, bool animDie) override;

    EnemyNameCode m_EnemyToSummon = EnemyNameCode::act5_flower2;
    int m_SummonCount = 2;
    SummonCloneBehavior* m_SummonBehavior = nullptr;

protected:
    void BuildChoices(BossChoices& choices) override;
    GV_BOSS_TUNING_AFTER(SideVolleyFlower, m_EnemyToSummon, m_SummonCount);
};

// The rooted flower never walks: it rests, and fires its main gun or its ring of petals ("flower5_round") in turn,
// turning to the hero only while it shoots.
class Act6_Flower5 : public SideVolleyFlower {
public:
    Act6_Flower5();
    void StartFirst() override;
    // Faces the target it has, without searching for another.
    void UpdateFindTargetAttack(bool force) override;

protected:
    void BuildChoices(BossChoices& choices) override;
};
