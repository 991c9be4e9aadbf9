#pragma once

#include <string>

#include "data/catalogue/enemies/enemy_gun_model.h"
#include "enemies/bosses/cycle_boss.h"
#include "enemies/bosses/mega_shot.h"
#include "enemies/bosses/punch_toward_behaviors.h"

class BalrogSlashBehavior;
class DragonShoot;
class E_BulletController;
class MovingRandomlyBehavior;
struct DBEnemyLook;

// The dragons' run: no wind-up, a straight run of `rangePunching` units at the hero as it stood when the run began,
// at `punchSpeedModifier` times the boss's speed with the contact damage raised, looping `animationName`, and
// `shootTimes` shots raised evenly over it, the first as it sets off. Walls do not stop it.
class DragonShootRunning : public PunchBehaviorBase {
public:
    DragonShootRunning(BossController& boss, std::string animationName, float speedFactor);

    void StartSkill(bool isLimitedTime, float timeLimit) override;
    void EndSkill() override;
    void PreparePunch() override;
    void Punch() override;
    void EndPunch() override;
    void DeclareRig(RigNeeds& needs) const override { needs.Play(animationName); }

    std::string animationName;
    Ref<Rig> m_SkeletonAnimation;
};

// What the dragons share: shots leave from the bone "hand_l", and a run's shots are pairs of the boss's own bullets
// straight out to either side of the way it runs.
class DragonBoss : public CycleBoss {
public:
    DragonBoss();
    // One pair of the boss's gun, square to its way to the target; a boss without a bullet takes its default one for
    // the next pair and fires nothing now.
    void SpawnSideBullets();
    void DoSideBullets() { SpawnSideBullets(); }
};

// A dragon that walks at the hero between its attacks: two charges ("skill1") and a second's stand to fire its gun
// ("run_fast"), among the others of its class, with a second's pause after each.
class WalkingDragon : public DragonBoss {
public:
    WalkingDragon();
    void OnCreate() override;

    std::string m_PunchAnimationName = "skill1";
    std::string m_ShootAnimationName = "run_fast";
    float m_PunchSpeedModifier = 2.5f;
    PunchTowardBehavior* m_PunchBehavior = nullptr;
    DragonShoot* m_ShootingBehavior = nullptr;

protected:
    GV_BOSS_TUNING_AFTER(DragonBoss, m_PunchAnimationName, m_ShootAnimationName, m_PunchSpeedModifier);
};

// The green dragon also runs at the hero spitting side pairs ("run_fast"). Its gold kin of the gold rush is the same
// beast.
class Act3_Dragon1 : public WalkingDragon {
public:
    void OnCreate() override;

    std::string m_ShootAndRunAnimationName = "run_fast";
    float m_RunSpeedModifier = 2.5f;
    DragonShootRunning* m_ShootAndRunBehavior = nullptr;

protected:
    GV_BOSS_TUNING_AFTER(WalkingDragon, m_ShootAndRunAnimationName, m_RunSpeedModifier);
};

// The storm dragon charges at ten times its speed, and also stands a second and a half to fire the mega shot: one
// great bolt of "dragon3_mega" that drops pairs of "dragon3_split" to either side every `m_SideBulletRange` units of
// its flight.
class Act8_Dragon3 : public WalkingDragon {
public:
    Act8_Dragon3() { m_PunchSpeedModifier = 10; }
    void OnCreate() override;
    void LoadWeaponConfig() override;
    void LoadPrefabs() override;
    void DoMegaBullet();
    virtual void SpawnMegaBullet(Vec2 startPos, Vec2 direction);

    float m_SideBulletRange = 1.5f;
    std::string m_MegaBulletConfigName = "dragon3_mega";
    std::string m_SplitBulletConfigName = "dragon3_split";
    Shared<EnemyGunModel> m_MegaBulletConfig, m_SplitBulletConfig;
    Prefab<E_BulletController> m_PrefabMegaBullet, m_PrefabSplitBullet;
    DragonShoot* m_MegaShootingBehavior = nullptr;

protected:
    MegaShot Mega() const;
    GV_BOSS_TUNING_AFTER(WalkingDragon, m_SideBulletRange, m_MegaBulletConfigName, m_SplitBulletConfigName);
};

// The fire dragon wanders, turning off walls, and runs at the hero spitting side pairs; a hero within
// `m_CheckDistance` after a pause or a wander is breathed on ("skill2", the area "breath"), and a breath is always
// followed by a run. It keeps its target in sight at every frame.
class Act20_Dragon4 : public DragonBoss {
public:
    static void BuildOwnParts(Act20_Dragon4& dragon, const DBEnemyLook& row);
    void OnCreate() override;
    void StartFirst() override;
    void UpdateFindTargetAttack(bool force) override;
    void DeclareRig(RigNeeds& needs) const override;

    std::string m_ShootAndRunAnimationName = "run_fast";
    float m_RunSpeedModifier = 2.5f;
    std::string m_SlashAnimationName = "skill2";
    std::string m_SlashStopAimEvent = "skill2";
    float m_CheckDistance = 2;
    MovingRandomlyBehavior* m_MoveRandomlyBehavior = nullptr;
    DragonShootRunning* m_ShootAndRunBehavior = nullptr;
    BalrogSlashBehavior* m_FlameBreathBehavior = nullptr;

protected:
    void BuildChoices(BossChoices& choices) override;
    GV_BOSS_TUNING_AFTER(DragonBoss, m_ShootAndRunAnimationName, m_RunSpeedModifier, m_SlashAnimationName,
                         m_SlashStopAimEvent, m_CheckDistance);
};
