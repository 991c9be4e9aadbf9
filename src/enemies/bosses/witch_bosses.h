#pragma once

#include "enemies/bosses/cycle_boss.h"
#include "enemies/bosses/ice_skyfalls.h"

class E_BulletController;
class E_PoisonousSmoke;
class ShootingBehavior;
class ShootingNoAnimBehavior;
class WitchLaserBehavior;
class WitchSkyfallBehavior;
class WitchTeleportBehavior;
struct DBEnemyLook;

// What the witches share: they idle with "run", pick after an idle a walk, after the walk one of their attacks, after
// anything else an idle, and burn a laser ("skill1_laze", locked at its event "skill1") from the hand's "fire_point".
class WitchBoss : public CycleBoss {
public:
    WitchBoss();
    static void BuildOwnParts(WitchBoss& witch, const DBEnemyLook& row);
    void OnCreate() override;
    void StartFirst() override;
    void DoIdle(bool isForce) override;

    std::string m_LaserSkillName = "skill1_laze";
    std::string m_LaserEventName = "skill1";
    WitchLaserBehavior* m_LaserBehavior = nullptr;

protected:
    void BuildChoices(BossChoices& choices) override;
    // The attacks after a walk, each unlimited unless its limit says so.
    virtual std::vector<BossChoices::Option> Attacks() = 0;
    GV_BOSS_TUNING_AFTER(CycleBoss, m_LaserSkillName, m_LaserEventName);
};

// A witch whose gun fires a flower: a ring whose bullets slow to half speed and speed up again `petalsShoot` times
// round, so that they open out in petals.
class PetalWitch : public WitchBoss {
public:
    Routine ISpawnBullet() override;
    using WitchBoss::SpawnBullet;
    // One bullet of the gun at `speed`, which the run's speed scale for the boss's rank raises in story and challenge.
    virtual void SpawnBullet(Vec2 startPos, Vec2 direction, float speed);

    int petalsShoot = 5;

protected:
    // Called with each bullet fired.
    virtual void Fired(E_BulletController& /*bullet*/) {}
    GV_BOSS_TUNING_AFTER(WitchBoss, petalsShoot);
};

// The flower witch: the laser, or its petal burst at once with no animation (the skill ends after a second while the
// burst goes on).
class Act11_Witch1 : public PetalWitch {
public:
    void OnCreate() override;

    ShootingNoAnimBehavior* m_ShootingBehavior = nullptr;

protected:
    std::vector<BossChoices::Option> Attacks() override;
};

// The shadow witch: the laser, or it sinks away and rises on the hero ("skill2_tele_in", "skill2_tele_out"), firing its
// gun as it lands, three times as hurtful to touch meanwhile.
class Act12_Witch2 : public WitchBoss {
public:
    static void BuildOwnParts(Act12_Witch2& witch, const DBEnemyLook& row);
    void OnCreate() override;

    std::string m_TeleSkillName = "skill2";
    std::string m_TeleEventName = "skill2";
    float m_TeleTouchDmgModifier = 3;
    WitchTeleportBehavior* m_TeleportBehavior = nullptr;

protected:
    std::vector<BossChoices::Option> Attacks() override;
    GV_BOSS_TUNING_AFTER(WitchBoss, m_TeleSkillName, m_TeleEventName, m_TeleTouchDmgModifier);
};

// The frost witch opens with a skyfall of five waves of ten at twice the size, burning lasers as they fall, each
// leaving a black hole of ice; then the laser, a petal burst of six ("skill3") or the skyfall again. Every bullet of it
// leaves ice poison where it ends.
class Act40_Witch4 : public PetalWitch, public IceSkyfalls {
public:
    static constexpr const char* kIceBlackhole = "Prefabs/Gameplay/Characters/Enemy/IceBlackhole";

    Act40_Witch4();
    void OnCreate() override;
    void LoadPrefabs() override;
    void StartFirst() override;
    void SpawnIcePoisonFromSkyfall(Node& skyfall);
    void SpawnIceBlackhole(Vec2 position, float damage, float time, float size);
    void SpawnIcePoisonBullet(E_BulletController& bullet);

    std::string m_ShootAnimationName = "skill3";
    std::string m_ShootEventname = "skill3";
    float m_LaserSkyfallDelay = 2;
    float m_LaserSkyfallCD = 2;
    Prefab<E_PoisonousSmoke> m_IceBlackhole;
    WitchSkyfallBehavior* m_SkyfallBehavior = nullptr;
    ShootingBehavior* m_ShootingBehavior = nullptr;

protected:
    std::vector<BossChoices::Option> Attacks() override;
    void Fired(E_BulletController& bullet) override;
    GV_BOSS_TUNING_AFTER(PetalWitch, m_SkyfallAttackAnimationName, m_ShootAnimationName, m_ShootEventname,
                         m_RandomAttackCount, m_RandomAttackTimes, m_LaserSkyfallDelay, m_LaserSkyfallCD);
};
