#pragma once

#include <string>

#include "enemies/bosses/arrow_rains.h"
#include "enemies/bosses/cycle_boss.h"
#include "enemies/bosses/punch_toward_behaviors.h"
#include "enemies/bosses/staged_behaviors.h"

struct DBEnemyLook;

// The starfish's roll: a second of aim in its rolling pose while the marker follows the hero until "Lock_Aim", then a
// roll of `rangePunching` units along the locked line with the contact damage raised, the body spinning
// `m_RotateSpeed` turns a second. Walls and solid objects turn the line by reflection (the boss's contacts Bounce
// it); only the range time ends it.
class StarfishRollBehavior : public OwnLine<PunchBehaviorBase> {
public:
    StarfishRollBehavior(BossController& boss, std::string animationName, float speedFactor, float rotateSpeed);

    void StartSkill(bool isLimitedTime, float timeLimit) override;
    void ResetData() override;
    void EndSkill() override;
    void PreparePunch() override;
    void Punch() override;
    void EndPunch() override;
    void DeclareRig(RigNeeds& needs) const override { needs.Play(animationName); }
    // The spin, once a frame until the roll is over.
    Routine Roll();

    std::string animationName;
    float m_RotateSpeed;
    Ref<Rig> m_SkeletonAnimation;
    float currentAngle = 0;

private:
    RoutineHandle m_WindUpRoutine, m_RollRoutine;
};

// The starfish's spin in place: "<stem>_start", then "<stem>_loop" for `m_TimeShootDuration` seconds while the body
// turns `m_RotateSpeed` times a second one way or the other (drawn at each use), then "<stem>_end". It fires nothing:
// the loop's area "spin" is what hurts.
class StarfishCircularShoot : public WaitAndDoStuffBehavior {
public:
    StarfishCircularShoot(BossController& boss, std::string animationName, float duration, float rotateSpeed);

    void StartSkill(bool isLimitedTime, float timeLimit) override;
    void ResetData() override;
    void EndSkill() override;
    void DoSomething() override;
    void DeclareRig(RigNeeds& needs) const override;

    Action<>& OnStartShoot = OnStartDoSomething;
    Action<>& OnShoot = OnDoSomething;
    Action<>& OnEndShoot = OnEndDoSomething;
    float m_RotateSpeed;
    float& m_TimeShootDuration = activityTime;
    float m_OriginalTouchDMG = 1;
    float currentAngle = 0;

protected:
    Routine Act() override;

private:
    float m_Sign = 1;
};

// The starfish glides at the hero in its idle pose, then rolls (one time in three) or spins in place; it rests a
// moment after a roll and glides again after a spin.
class Act22_Starfish1 : public CycleBoss {
public:
    static void BuildOwnParts(Act22_Starfish1& starfish, const DBEnemyLook& row);
    void OnCreate() override;
    void StartFirst() override;
    std::string GetAnimMove() const override { return GetAnimByGunType("idle"); }
    void OnCollisionEnter(const Collision& collision) override;

    std::string m_PunchAnimationName = "dive_loop";
    std::string m_CircularShootAnimName = "skill2";
    float m_RotateSpeed = 150;
    float m_RotateATKSpeed = 30;
    float m_RollingRange = 60;
    float m_PunchSpeedModifier = 2.5f;
    float m_CircularShootDuration = 5;
    StarfishRollBehavior* m_RollingBehavior = nullptr;
    StarfishCircularShoot* m_CircularShootBehavior = nullptr;

protected:
    void BuildChoices(BossChoices& choices) override;
    GV_BOSS_TUNING_AFTER(CycleBoss, m_PunchAnimationName, m_CircularShootAnimName, m_RotateSpeed, m_RotateATKSpeed,
                         m_RollingRange, m_PunchSpeedModifier, m_CircularShootDuration);
};

// The octopus walks at the hero, then charges three times ("skill1") or, twice as often, sends an arrow rain after it
// ("skill2", the loop lasting as long as the rain hunts). The rains hunt on after the skill and die with the boss.
class Act26_Octopus3 : public ArrowRainBoss {
public:
    Act26_Octopus3();
    void OnCreate() override;

    std::string m_PunchAnimationName = "skill1";
    int m_PunchTime = 3;
    float m_PunchSpeedModifier = 2.5f;
    float m_PunchDmgModifier = 2;
    PunchTowardBehavior* m_PunchBehavior = nullptr;

protected:
    GV_BOSS_TUNING_AFTER(ArrowRainBoss, m_PunchAnimationName, m_PunchTime, m_PunchSpeedModifier, m_PunchDmgModifier);
};
