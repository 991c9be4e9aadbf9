#pragma once

#include <string>

#include "enemies/bosses/punch_toward_behaviors.h"
#include "enemies/bosses/staged_behaviors.h"

class E_SmallWarning;

// The ghost stops and asks its class to shoot (OnShootProjectile, once, at the start); it keeps facing its target and
// ends only when the class ends it.
class GhostCircularShoot : public BossBehavior {
public:
    using BossBehavior::BossBehavior;
    void StartSkill(bool isLimitedTime, float timeLimit) override;
    void Update(float deltaTime) override;

    bool waitAfterDoneShooting = false;
    Action<> OnShootProjectile;
};

// Aim for a second, a straight dash at `punchSpeedModifier` times the boss's speed with the contact damage raised that
// raises OnShoot `shootTimes` times evenly over it, the first as it sets off, and a second's rest: the timed charge
// with shots.
class GhostShootAndRun : public PunchTowardBehaviorTemp {
public:
    GhostShootAndRun(BossController& boss, float speedFactor);
    // Until the marker locks, the way ahead is renewed only as often as the ghost's record re-aims it; the marker
    // itself follows the target every frame.
    void Update(float deltaTime) override;
};

// A rain of warnings over the arena in the loop of three stages ("<stem>_start", "_loop", "_end"): for
// `randomSummonTime` seconds waves of `randomSummonMultiplier` at random points, then for `chaseSummonTime` seconds one
// on the hero every `m_ChaseSpawnCD` while the random waves go on, then three seconds more. Each warning turns into a
// poison cloud of `m_PoisonLifeTime` seconds that hurts by the boss's melee damage.
class GhostMegaSummon : public WaitAndDoStuffBehavior {
public:
    GhostMegaSummon(BossController& boss, std::string animationName, float poisonLifeTime, float randomTime,
                    float chaseTime, int multiplier);

    void EndSkill() override;
    void SpawnWarning(Vec2 position);
    void SpawnPoison(Node& marker);

    Action<>& OnStartSummon = OnStartDoSomething;
    Action<>& OnSummon = OnDoSomething;
    Action<>& OnEndSummon = OnEndDoSomething;
    float m_SpawnWarningCD = 0.2f;
    float m_ChaseSpawnCD = 0.2f;
    float m_PoisonLifeTime = 5;
    float randomSummonTime = 5;
    float chaseSummonTime = 5;
    int randomSummonMultiplier = 1;
    RoutineHandle& m_SummonRoutine = m_ActivityRoutine;
    RoutineHandle m_SubSummonRoutine;

protected:
    Routine Act() override;

private:
    Routine RandomSummon(float duration);
};
