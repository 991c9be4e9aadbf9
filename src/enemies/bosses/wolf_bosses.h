#pragma once

#include <memory>

#include "enemies/bosses/cycle_boss.h"
#include "enemies/bosses/poison_trail.h"

class PunchTowardBehavior;
class WitchLaserBehavior;
struct DBEnemyLook;

// The wolves shoot while they run: during the walk, at each cooldown of its record, the wolf plays its gun attack
// ("skill2") over the run on track 1 and fires its gun at that animation's event, wherever that event comes from. Its
// other attack is a double charge ("skill1").
class WolfBoss : public CycleBoss {
public:
    WolfBoss();
    void Update() override;
    void StartFirst() override;
    void InitAnim() override;
    void DeclareRig(RigNeeds& needs) const override;
    virtual void PlayAnimAttack();

    std::string m_PunchAnimationName = "skill1";
    std::string m_ShootAnimationName = "skill2";
    std::string m_ShootEventname = "skill2";
    float m_PunchSpeedModifier = 2.5f;
    int m_PunchTime = 2;
    // The gun's cooldown runs: true only while it walks.
    bool isFreeMoving = false;
    PunchTowardBehavior* m_PunchBehavior = nullptr;

protected:
    void OnCreate() override;
    void AIUpdateAttack() override;
    void DoAttack() override;
    void BuildChoices(BossChoices& choices) override;
    // The walk with the gun on, and the end of it.
    void Walk(bool free);
    GV_BOSS_TUNING_AFTER(CycleBoss, m_PunchAnimationName, m_ShootAnimationName, m_ShootEventname, m_PunchSpeedModifier,
                         m_PunchTime);
};

// The frost wolf: a laser ("skill3", locked at its event "skill_1") four times in six after a walk, else three charges
// that leave ice poison behind; its bullets leave frost where they end. It opens with the laser.
class Wolf4Boss : public WolfBoss {
public:
    Wolf4Boss();
    static void BuildOwnParts(Wolf4Boss& wolf, const DBEnemyLook& row);
    void LoadPrefabs() override;
    void StartFirst() override;
    void DoDie(float dam, DamType damType, bool animDie) override;
    using WolfBoss::SpawnBullet;
    void SpawnBullet(Vec2 startPos, Vec2 direction) override;
    void PoisonTrailOn() { m_Trail->On(); }
    void PoisonTrailOff() { m_Trail->Off(); }

    std::string m_LaserSkillName = "skill3";
    std::string m_LaserEventName = "skill_1";
    Prefab<E_PoisonousSmoke> m_IcePoisonTrailDamage;
    Prefab<E_PoisonousSmoke> m_IcePoisonPref;
    // The trail's look, which the template adds: an effect and the bands that draw while the trail is on.
    Ref<ParticleSystem> m_IcePoisonTrail;
    std::vector<Ref<TrailRenderer>> m_IcePoisonTrailComponent;
    WitchLaserBehavior* m_LaserBehavior = nullptr;

protected:
    void OnCreate() override;
    void BuildChoices(BossChoices& choices) override;
    GV_BOSS_TUNING_AFTER(WolfBoss, m_LaserSkillName, m_LaserEventName);

private:
    std::unique_ptr<PoisonTrail> m_Trail;
};
