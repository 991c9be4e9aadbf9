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
// once, after which it ends. The class hooks its own actions to the beginning of each stage; the acting lasts
// `activityTime` seconds of game time. It is never limited: it ends when its "_end" completes.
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

    Action<> OnStartDoSomething, OnDoSomething, OnEndDoSomething;
    std::string animationName;
    float activityTime = 5;
    Ref<Rig> m_SkeletonAnimation;
    State m_CurrentState = State::Prepare;
    RoutineHandle m_ActivityRoutine;
};

// The same three stages, the middle one filled with waves of skyfalls across the arena: each wave drops
// `randomSummonCount` of them, the first on the boss's target, and `randomSummonTime` waves come `m_SummonWaveCD`
// seconds apart. Every skyfall shows where it lands before it strikes.
class PolarBearSkyfallBehavior : public BossBehavior {
public:
    enum class DoSomethingState { Prepare, Do, End };

    PolarBearSkyfallBehavior(BossController& boss, std::string animationName, Prefab<SkyfallAttack> skyfall,
                             int randomSummonCount, int randomSummonTime);

    void InitAnim() override;
    void StartSkill(bool isLimitedTime, float timeLimit) override;
    void ResetData() override;
    void EndSkill() override;
    virtual void PrepareDoSomething();
    virtual void DoSomething();
    virtual void EndDoSomething();
    virtual void EndDoSomethingImmediate() { EndDoSomething(); }

    // One skyfall from the pool at `position`, with the behaviour's size and its strike callback.
    void SpawnWarning(Vec2 position);

    // Handed to every skyfall, which raises it with its own object as it strikes.
    Action<Node&> OnSkyfallEvent;
    Action<> OnStartSummon, OnSummon, OnEndSummon;
    std::string animationName;
    Ref<Rig> m_SkeletonAnimation;
    DoSomethingState m_CurrentState = DoSomethingState::Prepare;
    Ref<MapControllerGenerate> m_MapController;
    float m_SummonWaveCD = 2.5f;
    float m_SkyfallScale = 1;
    Vec2 skyFallScaleVector{1, 1};
    RoutineHandle m_SummonRoutine;
    int randomSummonCount = 10;
    int randomSummonTime = 1;
    Prefab<SkyfallAttack> m_SkyfallAttackPref;

private:
    void OnAnimComplete(const TrackEntry& entry);
    Routine ISummonWaves();
};
