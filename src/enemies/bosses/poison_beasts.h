#pragma once

#include <memory>
#include <string>

#include "enemies/bosses/cycle_boss.h"
#include "enemies/bosses/mega_shot.h"

class DragonShoot;
class E_PoisonousSmoke;
class PoisonTrail;

// A beast that leaves poison behind it from its entrance to its death: a cloud where it stands every second, and
// every fifth of a second from the moment it chooses to charge until it next chooses to pause. After each walk it
// either charges the hero three times (walls do not stop it) or stands and fires the mega shot, whose great bullet
// drops pairs of split bullets to either side as it flies; then it pauses a moment.
class PoisonTrailBeast : public CycleBoss {
public:
    static constexpr const char* kCloud = "Prefabs/Gameplay/Characters/Enemy/EnemyBullet/EyebatPoison";

    PoisonTrailBeast();
    void OnCreate() override;
    void LoadWeaponConfig() override;
    void LoadPrefabs() override;
    void OnAppearFinish() override;
    void DoDie(float dam, DamType damType, bool animDie) override;
    void DoMegaBullet();
    virtual void SpawnMegaBullet(Vec2 startPos, Vec2 direction);
    // The pause between two clouds, from the next cloud on.
    void SetCloudPause(float seconds);

    Prefab<E_PoisonousSmoke> m_PoisonTrail;
    std::string m_ShootAnimationName;
    std::string m_SplitBulletConfigName = "dragon3_split";
    Shared<EnemyGunModel> m_SplitBulletConfig;
    Prefab<E_BulletController> m_PrefabSplitBullet;
    float m_SideBulletRange = 1.5f;
    float m_PunchSpeedModifier = 2.5f;
    int m_PunchTime = 3;
    PunchBehaviorBase* m_PunchTowardBehavior = nullptr;
    DragonShoot* m_ShootingBehavior = nullptr;
    std::unique_ptr<PoisonTrail> m_Trail;

protected:
    // The charge of the kind: its stages drawn, or on timers under one animation.
    virtual PunchBehaviorBase& MakeCharge() = 0;
    MegaShot Mega() const;
    void BuildChoices(BossChoices& choices) override;
    GV_BOSS_TUNING_AFTER(CycleBoss, m_ShootAnimationName, m_SplitBulletConfigName, m_SideBulletRange,
                         m_PunchSpeedModifier, m_PunchTime);
};

// The plague hog trots ("walk"), charges with its drawn stages ("skill") and trots on the spot ("walk2") as it fires.
class Act19_Pig2 : public PoisonTrailBeast {
public:
    Act19_Pig2();
    std::string GetAnimMove() const override { return GetAnimByGunType(m_MoveAnimationName); }

    std::string m_RunAnimationName = "skill";
    std::string m_MoveAnimationName = "walk";

protected:
    PunchBehaviorBase& MakeCharge() override;
    GV_BOSS_TUNING_AFTER(PoisonTrailBeast, m_RunAnimationName, m_MoveAnimationName);
};

// The gaur runs at its own pace ("run") and gallops ("run_fast") through its charges, on timers, and as it fires.
class Act14_Gaur1 : public PoisonTrailBeast {
public:
    Act14_Gaur1();

protected:
    PunchBehaviorBase& MakeCharge() override;
};
