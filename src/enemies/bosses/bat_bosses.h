#pragma once

#include "data/catalogue/enemies/enemy_gun_model.h"
#include "data/enums/enemy_name_code.h"
#include "enemies/bosses/animated_summon.h"
#include "enemies/bosses/cycle_boss.h"
#include "enemies/bosses/punch_toward_behaviors.h"
#include "enemies/bosses/troll_shockwave_attack_behavior.h"

class E_BulletController;
class E_PoisonousSmoke;
class EyebatPoisonBullet;
class PoisonTrail;
class ShootingBehavior;
class WitchTeleportBehavior;

// The bat's charge: the full charge with its stages on track 1, over the idle as it winds up and recovers and over
// the flight as it rushes, and its dust on track 5.
class Bat3PunchTowardBehavior : public PunchTowardBehavior {
public:
    Bat3PunchTowardBehavior(BossController& boss, std::string animationName, float speedFactor);
};

// The bat's shots: the shot animation `totalAttackTimes` times, each firing the gun, and a last one at half speed that
// fires the round gun.
class Bat3SuperShoot : public TrollShockwaveAttackBehavior {
public:
    using TrollShockwaveAttackBehavior::TrollShockwaveAttackBehavior;
};

// Small bats at the summon animation's event, round the bat.
using Bat3Summon = AnimatedSummon<SummonSwarmBehavior>;

// The great bat: after each roam one of five attacks, each as likely: a charge at ten times its speed whose first touch
// heals it by the damage done ("skill_1", played over its idle or move), small bats ("skill_2"), a shot ("skill_3"),
// six shots and a slow seventh that fires its round gun, or a teleport onto the hero ("skill_4") that fires its
// teleport gun as it lands. Hit while it charges, it reacts with "hitted_skill".
class Act34_Bat3 : public CycleBoss {
public:
    void OnCreate() override;
    void LoadPrefabs() override;
    void LoadWeaponConfig() override;
    void InitAnim() override;
    std::optional<std::pair<std::string, float>> HitReaction() const override;
    void DoAttackRound();
    void DoAttackTele();
    void SpawnRoundBullet(Vec2 startPos, Vec2 direction);
    void SpawnTeleBullet(Vec2 startPos, Vec2 direction);

    EnemyNameCode m_EnemyToSummon = EnemyNameCode::act34_bat1;
    int m_SummonCount = 5;
    std::string m_PunchAnimationName = "skill_1";
    std::string m_SummonAnimationName = "skill_2", m_SummonEventName = "skill_2";
    std::string m_ShootAnimationName = "skill_3", m_ShootEventname = "skill_3";
    std::string m_TeleSkillName = "skill_4", m_TeleEventName = "skill_4";
    float m_TeleTouchDmgModifier = 3;
    int m_PunchTime = 1;
    float m_PunchSpeedModifier = 10;
    float m_PunchDmgModifier = 2;
    float m_PunchAbsorbModifier = 1;
    int m_AbsorbPerPunchModifier = 1;
    bool hittedAnimSkill = false;
    float m_HittedDurationSkill = 0;
    int m_SuperShootTime = 6;
    std::string m_RoundBulletConfigName = "bat3_round";
    std::string m_TeleBulletConfigName = "bat3_tele";
    Shared<EnemyGunModel> m_RoundBulletConfig, m_TeleBulletConfig;
    Prefab<E_BulletController> m_RoundBulletPrefab, m_TeleBulletPrefab;
    Bat3PunchTowardBehavior* m_PunchBehavior = nullptr;
    Bat3Summon* m_Bat3SummonBehavior = nullptr;
    ShootingBehavior* m_ShootingBehavior = nullptr;
    Bat3SuperShoot* m_SuperShootBehavior = nullptr;
    WitchTeleportBehavior* m_TeleportBehavior = nullptr;

protected:
    void BuildChoices(BossChoices& choices) override;
    GV_BOSS_TUNING_AFTER(CycleBoss, m_EnemyToSummon, m_SummonCount, m_PunchAnimationName, m_SummonAnimationName,
                         m_SummonEventName, m_ShootAnimationName, m_ShootEventname, m_TeleSkillName, m_TeleEventName,
                         m_TeleTouchDmgModifier, m_PunchTime, m_PunchSpeedModifier, m_PunchAbsorbModifier,
                         m_AbsorbPerPunchModifier, m_SuperShootTime, m_RoundBulletConfigName, m_TeleBulletConfigName);
};

// The eye bat only roams, with its idle for a walk: every 3 s it spits six poison blobs within 22.5° of its target,
// each at its own speed, and from its appearance on it drops a poison cloud every second.
class Act3_Eyebat4 : public CycleBoss {
public:
    Act3_Eyebat4();
    void OnCreate() override;
    void LoadPrefabs() override;
    void StartFirst() override;
    void Update() override;
    void DoDie(float dam, DamType damType, bool animDie) override;
    std::string GetAnimMove() const override { return GetAnimByGunType("idle"); }
    void DeclareRig(RigNeeds& needs) const override;
    // Its roam, which only its death ends.
    std::vector<BossBehavior*> Repertoire() override { return {m_MovingBehavior}; }
    void ShootPoisonBullet();

    Prefab<E_PoisonousSmoke> m_PoisonTrail;
    Prefab<E_PoisonousSmoke> m_BulletPoisonRemains;
    Prefab<EyebatPoisonBullet> m_PoisonBullet;
    float m_BulletMinSpeed = 3, m_BulletMaxSpeed = 9;
    float m_SpreadShootAngle = 45;
    float m_TimeToShoot = 3;
    float currentTime = 0;

protected:
    void BuildChoices(BossChoices& /*choices*/) override {}
    GV_BOSS_TUNING_AFTER(CycleBoss, m_BulletMinSpeed, m_BulletMaxSpeed, m_SpreadShootAngle, m_TimeToShoot);

private:
    std::unique_ptr<PoisonTrail> m_Clouds;
};
