/*
 * Runs three ghost skills: a standing shot, a dash with shots and a rain of poison. The first two
 * mostly steer the aim and leave the bullets to callbacks set by the boss. The rain is driven by
 * two routines side by side, Act for the stages and the hunt for the hero, RandomSummon for the
 * random points. Both place markers through SpawnWarning, and each marker calls SpawnPoison when
 * its event plays.
 */
#include "enemies/bosses/ghost_behaviors.h"

#include <algorithm>

#include "enemies/bosses/boss_arena.h"
#include "enemies/bosses/boss_controller.h"
#include "enemies/bosses/poison_trail.h"
#include "enemies/traps/e_poisonous_smoke.h"
#include "enemies/units/zombie_target_attack.h"
#include "enemies/waves/e_small_warning.h"
#include "engine/async/waits.h"
#include "engine/physics/body.h"
#include "engine/time/time.h"
#include "rules/pools/game_prefab_manager.h"

void GhostCircularShoot::StartSkill(bool isLimitedTime, float timeLimit) {
    // The base start comes first, so the skill is already under way when the callback begins the
    // shooting.
    BossBehavior::StartSkill(isLimitedTime, timeLimit);
    if (m_Boss.m_RigidBody && !m_Boss.m_RigidBody->IsStatic()) m_Boss.m_RigidBody->SetVelocity({0, 0});
    CallIfSet(OnShootProjectile);
}

void GhostCircularShoot::Update(float /*deltaTime*/) {
    m_Boss.AIUpdateTargetAttack(false);
}

GhostShootAndRun::GhostShootAndRun(BossController& boss, float speedFactor)
    : PunchTowardBehaviorTemp(boss, speedFactor) {
    shootTimes = 5;
}

void GhostShootAndRun::Update(float /*deltaTime*/) {
    if (m_CurrentState != State::Prepare || lockAim) return;
    m_Boss.AIUpdateTargetAttack(false);
    UpdateAimAnim();
}

GhostMegaSummon::GhostMegaSummon(BossController& boss, std::string animation, float poisonLifeTime, float randomTime,
                                 float chaseTime, int multiplier)
    : WaitAndDoStuffBehavior(boss, std::move(animation), 0),
      m_PoisonLifeTime(poisonLifeTime),
      randomSummonTime(randomTime),
      chaseSummonTime(chaseTime),
      randomSummonMultiplier(std::max(multiplier, 1)) {}

void GhostMegaSummon::EndSkill() {
    // The random rain has a handle of its own, so it is stopped here by name; otherwise warnings
    // could go on appearing after the skill has ended.
    m_Boss.StopRoutine(m_SubSummonRoutine);
    WaitAndDoStuffBehavior::EndSkill();
}

Routine GhostMegaSummon::Act() {
    if (!m_MapController) {
        EndDoSomething();
        co_return;
    }
    m_Boss.RestartRoutine(m_SubSummonRoutine, RandomSummon(randomSummonTime));
    co_await Seconds(randomSummonTime);
    // The same handle is used again, so the second rain replaces the first and two never overlap.
    // With times of 3 and 3 the whole act lasts about 3 + 3 + 3 = 9 s.
    m_Boss.RestartRoutine(m_SubSummonRoutine, RandomSummon(chaseSummonTime));
    for (const float start = Time::Now(); Time::Now() - start < chaseSummonTime;) {
        // Without a target the warning is left out, but the wait below still runs and the stage
        // keeps its length.
        if (m_Boss.m_TargetAttack) SpawnWarning(m_Boss.m_TargetAttack->Position());
        co_await Seconds(m_ChaseSpawnCD > 0 ? m_ChaseSpawnCD : 0.2f);
    }
    co_await Seconds(3);
    EndDoSomething();
}

// In a walled square one warning at a time, a pause after each; within a fence a whole wave at once.
Routine GhostMegaSummon::RandomSummon(float duration) {
    const std::optional<BossArena> arena = BossArena::Current({1, 1});
    if (!arena || (!arena->IsSquare() && !arena->fence)) {
        EndDoSomething();
        co_return;
    }
    const float pause = m_SpawnWarningCD > 0 ? m_SpawnWarningCD : 0.2f;
    // The time is checked only between waves, so a wave begun in time is finished. With a count of
    // 3 and a pause of 0.2, a wave takes 0.6 s in a square; within a fence all three appear
    // together and one 0.2 s pause follows.
    for (const float start = Time::Now(); Time::Now() - start < duration;) {
        for (int i = 0; i < randomSummonMultiplier; ++i) {
            if (const std::optional<Vec2> at = arena->RandomPoint()) SpawnWarning(*at);
            if (arena->IsSquare()) co_await Seconds(pause);
        }
        if (!arena->IsSquare()) co_await Seconds(pause);
    }
}

void GhostMegaSummon::SpawnWarning(Vec2 position) {
    const Prefab<E_SmallWarning> warning = GamePrefabManager::getInstance().e_SmallWarningPrefab.As<E_SmallWarning>();
    if (!warning) return;
    const Ref<E_SmallWarning> marker = warning.Spawn(position);
    if (!marker) return;
    // Old callbacks are cleared before the new one is set, and Deploy comes last so that the
    // handler is in place when the event plays.
    marker->ClearCallback();
    marker->m_OnEventPlay = Bind(this, &GhostMegaSummon::SpawnPoison);
    marker->Deploy(1);
}

void GhostMegaSummon::SpawnPoison(Node& marker) {
    const Prefab<E_PoisonousSmoke> cloud =
        GamePrefabManager::getInstance().e_PoisonousSmokeBigPrefab.As<E_PoisonousSmoke>();
    // The cloud rises where the marker stands, not where the hero is by then, and takes the boss's
    // melee damage as it is at this moment.
    SpawnPoisonPatch(cloud, marker.Position(), m_Boss.m_DMGMelee, m_PoisonLifeTime, 1);
}
