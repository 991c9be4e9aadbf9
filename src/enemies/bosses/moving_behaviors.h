#pragma once

#include <string>

#include "enemies/bosses/boss_behavior.h"
#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"

class Rig;

// A wander in a random direction that is clear of the ground for three units, and with one chance in four a turn to
// another half-way through its limit. It does not follow the hero, and only its limit ends it.
class MovingRandomlyBehavior : public BossBehavior {
public:
    explicit MovingRandomlyBehavior(BossController& boss);

    void StartSkill(bool isLimitedTime, float timeLimit) override;
    void DeclareRig(RigNeeds& needs) const override;
    void FixedUpdate(float fixedDeltaTime) override;
    void ResetData() override;
    void EndSkill() override;
    // After `delay` seconds, a new direction.
    Routine IChangeDirection(float delay);
    // Turns the way it goes by up to `most` degrees either side, as a wall it meets turns it; its facing stays.
    void Veer(float most = 30);

    Action<> OnStartMove;
    Vec2 m_Direction{1, 0};
    LayerMask groundLayer;

private:
    void PickDirection();
};

// A straight walk to `destination`, which the class sets before the start, at `m_SpeedMoveMultiplier` times the
// boss's speed. It ends when the time that the walk takes is up, wherever the boss then is.
class MovingTowardPosBehavior : public BossBehavior {
public:
    MovingTowardPosBehavior(BossController& boss, float speedFactor);

    void StartSkill(bool isLimitedTime, float timeLimit) override;
    void DeclareRig(RigNeeds& needs) const override;
    void FixedUpdate(float fixedDeltaTime) override;
    void ResetData() override;
    void EndSkill() override;

    Action<> OnStartMove;
    Vec2 m_Direction{0, 0};
    float m_SpeedMoveMultiplier;
    float m_SpeedAfterMultiplier = 0;
    Vec2 destination{0, 0};
    float timeMove = 0;
};

// A dash of `rangeRunning` units along the way the boss already faces, at `moveSpeedModifier` times its speed, with
// an animation of its own; it stops, and ends 0.3 s later. It never aims and is never limited.
class RunTowardBehavior : public BossBehavior {
public:
    enum class State { Run, End };

    RunTowardBehavior(BossController& boss, std::string animationName, float speedFactor);

    void InitAnim() override {}
    void StartSkill(bool isLimitedTime, float timeLimit) override;
    void FixedUpdate(float fixedDeltaTime) override;
    void ResetData() override;
    void EndSkill() override;
    virtual void RunToward();
    virtual void EndRun();
    void DeclareRig(RigNeeds& needs) const override { needs.Play(animationName); }

    Action<> OnRun, OnEndRun;
    std::string animationName;
    float moveSpeedModifier;
    float rangeRunning = 10;
    Ref<Rig> m_SkeletonAnimation;
    State m_CurrentState = State::Run;
};
