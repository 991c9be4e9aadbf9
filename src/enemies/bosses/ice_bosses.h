#pragma once

#include <memory>

#include "data/catalogue/enemies/enemy_gun_model.h"
#include "enemies/bosses/cycle_boss.h"
#include "enemies/bosses/ice_skyfalls.h"
#include "enemies/bosses/poison_trail.h"

class E_BulletController;
class E_DMGBoxCollider;
class PolarBearSkyfallBehavior;
struct DBEnemyLook;
class PunchTowardAndShootWithAnimBehavior;
class TrollShockwaveAttackBehavior;

// The Ice Merriman charges at the hero ("skill1") firing a pair of bullets of its side gun out of both flanks every 1.5
// units of its rush, with a band of ice poison behind it; or it slams the ground ("skill3") three times, each sending
// the troll's shock waves, and always charges after the slams. With `m_LastHit` its slams end with a slower one that
// sends a ring of eight.
class IceMerrimanBoss : public CycleBoss {
public:
    IceMerrimanBoss();
    static void BuildOwnParts(IceMerrimanBoss& merriman, const DBEnemyLook& row);
    void OnCreate() override;
    void LoadPrefabs() override;
    void LoadWeaponConfig() override;
    void StartFirst() override;
    void DoDie(float dam, DamType damType, bool animDie) override;
    using CycleBoss::SpawnBullet;
    void SpawnBullet(Vec2 startPos, Vec2 direction) override;
    void SpawnSideBullets();
    void SpawnSideBullet(Vec2 startPos, Vec2 direction);
    void DoSideBullets() { SpawnSideBullets(); }
    void DoLastAttack();
    void PoisonTrailOn() { m_Trail->On(); }
    void PoisonTrailOff() { m_Trail->Off(); }

    std::string m_PunchAnimationName = "skill1";
    std::string m_ShootAnimationName = "skill3";
    std::string m_ShootEventname = "skill3";
    float m_PunchSpeedModifier = 2.5f;
    int m_PunchTime = 1;
    int m_ShootTime = 3;
    bool m_LastHit = false;
    std::string m_SideBulletConfigName = "wolf4";
    Shared<EnemyGunModel> m_SideBulletConfig;
    Prefab<E_BulletController> m_PrefabSideBullet;
    // The patch that the shock waves and the charge's trail leave.
    Prefab<> m_ShockwaveTrailAttack;
    // The trail's look, which the template adds: an effect and the bands that draw while the trail is on.
    Ref<ParticleSystem> m_IcePoisonTrail;
    std::vector<Ref<TrailRenderer>> m_IcePoisonTrailComponent;
    PunchTowardAndShootWithAnimBehavior* m_PunchBehavior = nullptr;
    TrollShockwaveAttackBehavior* m_TrollGroundAttack = nullptr;

protected:
    void BuildChoices(BossChoices& choices) override;
    GV_BOSS_TUNING_AFTER(CycleBoss, m_PunchAnimationName, m_ShootAnimationName, m_ShootEventname, m_PunchSpeedModifier,
                         m_PunchTime, m_ShootTime, m_LastHit, m_SideBulletConfigName);

private:
    std::unique_ptr<PoisonTrail> m_Trail;
};

// The polar bear charges three times ("skill1"), rolled into a snowball that crushes what it meets, firing its gun all
// at once every 1.5 units of each rush and leaving ice poison behind; or it calls down five waves of ten skyfalls
// ("skill2"), each leaving ice poison where it lands. Its bullets leave harmless frost where they end.
class PolarBear1 : public CycleBoss, public IceSkyfalls {
public:
    static constexpr const char* kIceTrail = "Prefabs/Gameplay/Characters/Enemy/IceTrailPoison";
    static constexpr const char* kIceSmoke = "Prefabs/Gameplay/Characters/Enemy/IcePoisonousSmoke";

    PolarBear1();
    static void BuildOwnParts(PolarBear1& bear, const DBEnemyLook& row);
    void OnCreate() override;
    void LoadPrefabs() override;
    void StartFirst() override;
    void DoDie(float dam, DamType damType, bool animDie) override;
    using CycleBoss::SpawnBullet;
    void SpawnBullet(Vec2 startPos, Vec2 direction) override;
    void SpawnSideBullets();
    void DoSideBullets() { SpawnSideBullets(); }
    void SpawnIcePoisonBullet(E_BulletController& bullet);
    void SpawnIcePoisonFromSkyfall(Node& skyfall);
    void PoisonTrailOn() { m_Trail->On(); }
    void PoisonTrailOff() { m_Trail->Off(); }

    std::string m_PunchAnimationName = "skill1";
    float m_PunchSpeedModifier = 2.5f;
    float m_PunchShootInterval = 1.5f;
    int m_PunchTime = 3;
    Prefab<E_PoisonousSmoke> m_IcePoisonTrailDamage;
    // The trail's look, which the template adds: an effect and the bands that draw while the trail is on.
    Ref<ParticleSystem> m_IcePoisonTrail;
    std::vector<Ref<TrailRenderer>> m_IcePoisonTrailComponent;
    // Switched on only while a charge rushes.
    Ref<E_DMGBoxCollider> m_SnowballCollider;
    PunchTowardAndShootWithAnimBehavior* m_PunchBehavior = nullptr;
    PolarBearSkyfallBehavior* m_SkyfallBehavior = nullptr;

protected:
    void BuildChoices(BossChoices& choices) override;
    GV_BOSS_TUNING_AFTER(CycleBoss, m_PunchAnimationName, m_SkyfallAttackAnimationName, m_PunchSpeedModifier,
                         m_PunchShootInterval, m_PunchTime, m_RandomAttackCount, m_RandomAttackTimes);

private:
    void Snowball(bool on);

    std::unique_ptr<PoisonTrail> m_Trail;
};

// A bullet of the boss's gun that leaves a harmless patch of `patch` where it ends: homing when the gun homes.
void SpawnIceBullet(E_Shooter& boss, Vec2 startPos, Vec2 direction, const Prefab<E_PoisonousSmoke>& patch);
