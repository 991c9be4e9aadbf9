#pragma once

#include <string>

#include "enemies/bosses/boss_behavior.h"
#include "engine/core/math.h"
#include "engine/scene/prefab.h"

class MapControllerGenerate;
class Rig;
class SkyfallAttack;
class TrackEntry;

// An attack in three stages of the body: "<stem>_start" once to prepare, "<stem>_loop" while it acts, "<stem>_end"
// once, after which it ends. The class hooks its own actions to the beginning of each stage. What it does while it
// acts is its routine Act: by default it waits `activityTime` seconds of game time; a member fills it with waves of
// skyfalls or a rain of warnings, and ends the acting itself. It is never limited: it ends when its "_end" completes.
class WaitAndDoStuffBehavior : public BossBehavior {
public:
    enum class State { Prepare, Do, End };

    WaitAndDoStuffBehavior(BossController& boss, std::string animationName, float activityTime);

    void InitAnim() override;
    void StartSkill(bool isLimitedTime, float timeLimit) override;
    void ResetData() override;
    void EndSkill() override;
    virtual void PrepareDoSomething();
    virtual void DoSomething();
    virtual void EndDoSomething();
    // Cuts the acting short.
    virtual void EndDoSomethingImmediate() { EndDoSomething(); }
    void DeclareRig(RigNeeds& needs) const override { needs.Stages(animationName); }

    Action<> OnStartDoSomething, OnDoSomething, OnEndDoSomething;
    std::string animationName;
    float activityTime = 5;
    Ref<Rig> m_SkeletonAnimation;
    State m_CurrentState = State::Prepare;
    RoutineHandle m_ActivityRoutine;

protected:
    // The acting; it ends with EndDoSomething.
    virtual Routine Act();
    // Taken at each start, for a member that picks points of the arena.
    Ref<MapControllerGenerate> m_MapController;
};

// The same three stages, the middle one filled with waves of skyfalls across the arena: each wave drops
// `randomSummonCount` of them, the first on the boss's target, and `randomSummonTime` waves come `m_SummonWaveCD`
// seconds apart. Every skyfall shows where it lands before it strikes.
class PolarBearSkyfallBehavior : public WaitAndDoStuffBehavior {
public:
    using DoSomethingState = State;

    PolarBearSkyfallBehavior(BossController& boss, std::string animationName, Prefab<SkyfallAttack> skyfall,
                             int randomSummonCount, int randomSummonTime);

    // One skyfall from the pool at `position`, with the behaviour's size and its strike callback.
    void SpawnWarning(Vec2 position);

    // Handed to every skyfall, which raises it with its own object as it strikes.
    Action<Node&> OnSkyfallEvent;
    Action<>& OnStartSummon = OnStartDoSomething;
    Action<>& OnSummon = OnDoSomething;
    Action<>& OnEndSummon = OnEndDoSomething;
    float m_SummonWaveCD = 2.5f;
    float m_SkyfallScale = 1;
    Vec2 skyFallScaleVector{1, 1};
    RoutineHandle& m_SummonRoutine = m_ActivityRoutine;
    int randomSummonCount = 10;
    int randomSummonTime = 1;
    Prefab<SkyfallAttack> m_SkyfallAttackPref;

protected:
    Routine Act() override;
};
