#pragma once

#include <string>

#include "enemies/bosses/rig_needs.h"
#include "engine/async/routine.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"

class BossController;

// One skill of a boss: a walk, a pause, a charge, a volley, a summoning. A boss runs one at a time; each ends itself
// (at an animation's end, a timer of its own) or, when started with a limit, by the limit, and its end is what makes
// the boss choose the next. Behaviours are plain objects owned by their boss class, built once and reused by every
// life of a pooled boss; whatever waits runs as a routine on the boss, so the boss's death stops all of it at once.
class BossBehavior : public Object {
public:
    explicit BossBehavior(BossController& boss) : m_Boss(boss) {}

    virtual void Initialize() {}
    virtual void InitAnim() {}
    // With `isLimitedTime` the behaviour ends after `timeLimit` seconds of game time, unless it ends sooner.
    virtual void StartSkill(bool isLimitedTime, float timeLimit);
    virtual void Update(float /*deltaTime*/) {}
    virtual void FixedUpdate(float /*fixedDeltaTime*/) {}
    virtual void ResetData() {}
    virtual Routine WaitTillEndSkill();
    // Once per run: tells the boss, which picks what comes next.
    virtual void EndSkill();
    // Adds what this behaviour plays on the body and listens for.
    virtual void DeclareRig(RigNeeds& /*needs*/) const {}

    // Calls `action` after `time` seconds, of real time or of game time (which a pause holds).
    Routine WaitToCallFunc(float time, bool isRealTime, Action<> action);

    float AnimationTimeScale() const { return animationTimeScale; }
    // Behaviours only ever speed their animations up.
    void SetAnimationTimeScale(float scale) { animationTimeScale = scale < 1 ? 1 : scale; }

    BossController& m_Boss;
    bool IS_ACTIVE = false;
    float m_Duration = 5;
    float currentTime = 0;
    float animationTimeScale = 1;
    // Raised by the charges only.
    Action<> OnStartSkill, OnEndSkill;

protected:
    RoutineHandle m_LimitRoutine;
};

// The pause between two attacks: the boss stands and breathes.
class IdleBehavior : public BossBehavior {
public:
    using BossBehavior::BossBehavior;
    void StartSkill(bool isLimitedTime, float timeLimit) override;
    void DeclareRig(RigNeeds& needs) const override { needs.Play("idle"); }
};

// The walk toward the boss's target, re-aimed as often as its record says.
class MovingBehavior : public BossBehavior {
public:
    explicit MovingBehavior(BossController& boss);
    void StartSkill(bool isLimitedTime, float timeLimit) override;
    void Update(float deltaTime) override;
    void FixedUpdate(float fixedDeltaTime) override;
    void ResetData() override;
    void DeclareRig(RigNeeds& needs) const override;

    Action<> OnStartMove;
};
