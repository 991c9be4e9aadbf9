#pragma once

#include <string>

#include "enemies/bosses/boss_behavior.h"
#include "engine/animation/rig.h"
#include "engine/core/math.h"

class HeroController;
struct DamModel;

// What every charge shares: a wind-up in which an aim marker follows the hero until its "Lock_Aim" event, a rush of
// `rangePunching` units in the locked direction with the contact damage raised, and a recovery. A rush may raise
// OnShoot as it goes: every `m_ShootIntervals` units of it, or `shootTimes` times spread over it. The members differ
// in what moves them from one phase to the next (the body's animations, or timers) and in what the body plays.
class PunchBehaviorBase : public BossBehavior {
public:
    enum class State { Prepare, Punch, End };

    PunchBehaviorBase(BossController& boss, float speedFactor);

    void Update(float deltaTime) override;
    void FixedUpdate(float fixedDeltaTime) override;
    void ResetData() override;
    // The rush ends at once: the boss ran into something.
    virtual void EndPunchImmediate() { EndPunch(); }
    virtual void PreparePunch() = 0;
    virtual void Punch() = 0;
    virtual void EndPunch() = 0;

    void SetAimDirectAnimation(Ref<Rig> indicator);
    void SetDustPunchAnimation(Ref<Rig> dust) { m_MovingDustAnimation = std::move(dust); }
    // Up to `count` landed contacts of each rush heal the boss by `rate` times their damage.
    void SetAbsorbOnHit(int count, float rate);
    // Holds the marker's bone on the target, so that the arrow points at it.
    void UpdateAimAnim();

    Action<> OnStartPunch, OnPunch, OnEndPunch, OnShoot;
    float punchSpeedModifier;
    float punchDmgModifier = 2;
    float rangePunching = 10;
    std::string lockAimEvent = "Lock_Aim";
    Ref<Rig> m_AimPunchDirectAnimation;
    Ref<Rig> m_MovingDustAnimation;
    Bone m_AimPunchBone;
    State m_CurrentState = State::Prepare;
    bool lockAim = false;
    float m_OriginalTouchDMG = 1;
    float absorbRate = 1;
    int absorbNum = 0;
    int currentAbsorb = 0;
    bool isPunching = false;
    float m_ShootIntervals = 0;
    int shootTimes = 0;
    // The track of the dust rig that the rush's dust loops on.
    int dustTrack = 0;
    RoutineHandle m_PunchDurationRoutine;

protected:
    // The steps of the phases that the members share.
    void BeginRun();
    void BeginWindUp();
    void BeginRush();
    void BeginRecovery();
    void RestoreTouch();
    void HideMarks();
    // The length of one rush: its range at its speed.
    float RushSeconds() const;
    // The way it rushes: toward the target as it stood when the aim locked, unless a member steers its own.
    virtual Vec2 RushDirection() const;

private:
    void AbsorbOnHit(const DamModel& hit, HeroController& hero, bool landed);
    Routine IShoot(float interval, int count);

    RoutineHandle m_ShootRoutine;
};

// The full charge, driven by the body: "<name>_start" winds up, "<name>_loop" rushes, "<name>_end" recovers, and a
// run holds `m_PunchTime` charges. With `overBase` the stages play on track 1 over the boss's idle, or its move while
// it rushes, on track 0.
class PunchTowardBehavior : public PunchBehaviorBase {
public:
    PunchTowardBehavior(BossController& boss, std::string animationName, float speedFactor);

    void InitAnim() override;
    void StartSkill(bool isLimitedTime, float timeLimit) override;
    void ResetData() override;
    void EndSkill() override;
    void PreparePunch() override;
    void Punch() override;
    void EndPunch() override;
    void DeclareRig(RigNeeds& needs) const override { needs.Stages(animationName); }

    std::string animationName;
    int m_PunchTime = 1;
    int timePunched = 0;
    bool overBase = false;
    Ref<Rig> m_SkeletonAnimation;

private:
    void OnAnimComplete(const TrackEntry& entry);
    void PlayBody(const std::string& suffix, bool loop, bool moving);
};

// One charge on timers alone, for a body without charge animations: a second of wind-up, the rush, a second of rest.
class PunchTowardBehaviorTemp : public PunchBehaviorBase {
public:
    PunchTowardBehaviorTemp(BossController& boss, float speedFactor);

    void StartSkill(bool isLimitedTime, float timeLimit) override;
    void EndSkill() override;
    void PreparePunch() override;
    void Punch() override;
    void EndPunch() override;

private:
    Routine IRushAfterWindUp();
    Routine IEndAfterRest();
};

// Charges on timers under one looping body animation, `m_PunchTime` of them per run.
class PunchTowardSimpleAnimBehavior : public PunchBehaviorBase {
public:
    PunchTowardSimpleAnimBehavior(BossController& boss, std::string animationName, float speedFactor);

    void StartSkill(bool isLimitedTime, float timeLimit) override;
    void PreparePunch() override;
    void Punch() override;
    void EndPunch() override;
    void DeclareRig(RigNeeds& needs) const override { needs.Play(animationName); }

    std::string animationName;
    int m_PunchTime = 1;
    int timePunched = 0;

private:
    Routine IRushAfterWindUp();
    Routine INextAfterRest();
};

// The full charge that also raises OnShoot at the start of each rush and then every `m_ShootIntervals` units of it.
class PunchTowardAndShootWithAnimBehavior : public PunchTowardBehavior {
public:
    PunchTowardAndShootWithAnimBehavior(BossController& boss, std::string animationName, float speedFactor,
                                        float shootInterval = 1.5f);
};

// A rush along a line of its own, the rolls': until the aim locks the line follows the target, then it holds, and the
// boss's contacts with walls and solid objects turn it by reflection (Bounce). A line of nothing rolls along the
// diagonal, up and to the right.
template <class Base>
class OwnLine : public Base {
public:
    using Base::Base;

    void Update(float deltaTime) override {
        Base::Update(deltaTime);
        if (this->m_CurrentState == PunchBehaviorBase::State::Prepare && !this->lockAim && this->m_Boss.m_TargetAttack)
            m_Direction = this->m_Boss.enemyDirection;
    }
    // Reflects the line about the contact's normal.
    void Bounce(Vec2 normal) { m_Direction = Reflect(m_Direction, normal); }

    Vec2 m_Direction{0, 0};

protected:
    Vec2 RushDirection() const override { return SqrLength(m_Direction) < 1e-10f ? Vec2{1, 1} : m_Direction; }
};

// The pangolin's roll: the full charge, once, along a line of its own that walls turn.
class PangolinRoll : public OwnLine<PunchTowardBehavior> {
public:
    PangolinRoll(BossController& boss, std::string animationName, float speedFactor);
    void PreparePunch() override;
};
