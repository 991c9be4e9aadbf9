/*
 * Runs an attack whose stages hand over to one another through the rig's completion callbacks.
 * StartSkill plays the start animation, its completion calls DoSomething, and that begins the loop
 * and launches the virtual Act routine. Act finishes by calling EndDoSomething, which plays the
 * end animation, and the completion of that one calls EndSkill. The skyfall variant replaces just
 * Act and leaves the stage chain as it is. IS_ACTIVE guards the callbacks and both endings.
 */
#include "enemies/bosses/staged_behaviors.h"

#include "enemies/boss_attacks/skyfall_attack.h"
#include "enemies/bosses/boss_arena.h"
#include "enemies/bosses/boss_controller.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/animation/rig.h"
#include "engine/async/waits.h"
#include "engine/physics/body.h"
#include "rules/field/map/map_controller_generate.h"
#include "rules/field/run_scene.h"

namespace {

// Static bodies are skipped; the others lose the speed they had from walking, so the boss does not
// slide through a stage.
void HaltForStage(BossController& boss) {
    if (boss.m_RigidBody && !boss.m_RigidBody->IsStatic()) boss.m_RigidBody->SetVelocity({0, 0});
}

// A stage plays at its own pace, from the setup pose when it is the first.
void PlayStage(const Ref<Rig>& body, const std::string& name, bool loop, bool fromSetup) {
    if (!body) return;
    // The track is emptied first and the mix is 0, so a stage starts at once and does not blend
    // out of the last one. The start and end names must exist on the rig, because their completion
    // moves the attack on.
    body->ClearTrack(0);
    if (fromSetup) body->SetToSetupPose();
    if (body->HasAnimation(name)) body->Set(0, name, loop).SetMix(0);
}

}  // namespace

WaitAndDoStuffBehavior::WaitAndDoStuffBehavior(BossController& boss, std::string animation, float activity)
    : BossBehavior(boss), animationName(std::move(animation)), activityTime(activity) {
    // This empties the three hooks, so an owner has to assign them after construction, and again
    // after any later ResetData.
    WaitAndDoStuffBehavior::ResetData();
    if (m_Boss.m_SkeletonAnim) {
        m_SkeletonAnimation = m_Boss.m_SkeletonAnim;
        WaitAndDoStuffBehavior::InitAnim();
    }
}

void WaitAndDoStuffBehavior::ResetData() {
    OnStartDoSomething = OnDoSomething = OnEndDoSomething = nullptr;
}

void WaitAndDoStuffBehavior::InitAnim() {
    m_SkeletonAnimation->m_OnComplete.Add(this, [this](const TrackEntry& entry) {
        // The boss's other behaviours play on the same rig, so completions arrive here that belong
        // to them; the flag and the two names filter those out.
        if (!IS_ACTIVE) return;
        if (entry.Name() == animationName + "_start") {
            DoSomething();
        } else if (entry.Name() == animationName + "_end") {
            EndSkill();
        }
    });
}

// Never limited: the stages end it.
void WaitAndDoStuffBehavior::StartSkill(bool /*isLimitedTime*/, float /*timeLimit*/) {
    IS_ACTIVE = true;
    if (!m_SkeletonAnimation) return;
    const RunScene* scene = EnemyController::GetIngameBase();
    m_MapController = scene ? scene->GetMapController() : nullptr;
    PrepareDoSomething();
}

void WaitAndDoStuffBehavior::PrepareDoSomething() {
    m_CurrentState = State::Prepare;
    HaltForStage(m_Boss);
    PlayStage(m_SkeletonAnimation, animationName + "_start", false, true);
    CallIfSet(OnStartDoSomething);
}

void WaitAndDoStuffBehavior::DoSomething() {
    m_CurrentState = State::Do;
    PlayStage(m_SkeletonAnimation, animationName + "_loop", true, false);
    CallIfSet(OnDoSomething);
    // Act is virtual, so this launches the derived class's routine where there is one. The hook
    // above has already run by then.
    m_Boss.RestartRoutine(m_ActivityRoutine, Act());
}

Routine WaitAndDoStuffBehavior::Act() {
    co_await Seconds(activityTime);
    EndDoSomething();
}

void WaitAndDoStuffBehavior::EndDoSomething() {
    if (!IS_ACTIVE) return;
    // Act gets here when it is done, and EndDoSomethingImmediate gets here in the middle of it.
    // Stopping the routine keeps further waves from coming once the end animation plays.
    m_Boss.StopRoutine(m_ActivityRoutine);
    m_CurrentState = State::End;
    HaltForStage(m_Boss);
    PlayStage(m_SkeletonAnimation, animationName + "_end", false, false);
    CallIfSet(OnEndDoSomething);
}

void WaitAndDoStuffBehavior::EndSkill() {
    if (!IS_ACTIVE) return;
    m_Boss.StopRoutine(m_ActivityRoutine);
    BossBehavior::EndSkill();
}

// The activity time is passed as 0 because this class's own Act paces itself and does not read it.
PolarBearSkyfallBehavior::PolarBearSkyfallBehavior(BossController& boss, std::string animation,
                                                   Prefab<SkyfallAttack> skyfall, int count, int waves)
    : WaitAndDoStuffBehavior(boss, std::move(animation), 0),
      randomSummonCount(count),
      randomSummonTime(waves),
      m_SkyfallAttackPref(std::move(skyfall)) {}

Routine PolarBearSkyfallBehavior::Act() {
    const RunScene* scene = EnemyController::GetIngameBase();
    // Without a map there are no points to pick, so the attack goes straight to its end stage and
    // still finishes in the normal way.
    if (!m_MapController || !scene) {
        EndDoSomething();
        co_return;
    }
    const BossArena arena = BossArena::Of(*scene, *m_MapController, 1);
    co_await Seconds(1);
    // A scale of 1.5 gives {1.5, 1.5}; zero or less leaves the vector as it was.
    if (m_SkyfallScale > 0) skyFallScaleVector = Vec2{1, 1} * m_SkyfallScale;
    // Away from a walled square, the fight's fence is the arena.
    if (!arena.IsSquare() && !arena.fence) {
        EndDoSomething();
        co_return;
    }
    // The pause follows the last wave too. With 3 waves at 2.5 seconds the acting lasts 1 + 7.5 +
    // 1 = 9.5 seconds.
    for (int wave = 0; wave < randomSummonTime; ++wave) {
        for (int i = 0; i < randomSummonCount; ++i) {
            // When the boss has no target the first drop takes a random point like the rest. A
            // point that cannot be found is skipped, which leaves the wave one short.
            if (i == 0 && m_Boss.m_TargetAttack) {
                SpawnWarning(m_Boss.m_TargetAttack->Position());
            } else if (const std::optional<Vec2> at = arena.RandomPoint()) {
                SpawnWarning(*at);
            }
        }
        co_await Seconds(m_SummonWaveCD);
    }
    co_await Seconds(1);
    EndDoSomething();
}

void PolarBearSkyfallBehavior::SpawnWarning(Vec2 position) {
    if (!m_SkyfallAttackPref) return;
    const Ref<SkyfallAttack> skyfall = m_SkyfallAttackPref.Spawn(position);
    if (!skyfall) return;
    skyfall->GetNode().SetLocalScale(skyFallScaleVector);
    // Each skyfall crushes by the boss's ranged damage, and strikes whether or not the class listens.
    skyfall->m_Owner = m_Boss;
    // Old callbacks go before the new one is set, so the clearing cannot take the new one with it.
    // The lambda reads OnSkyfallEvent at the strike, so a hook assigned after the spawn is still
    // heard.
    skyfall->ClearCallback();
    skyfall->m_OnEventPlay = Bind(this, [this](Node& struck) { CallIfSet(OnSkyfallEvent, struck); });
    skyfall->Deploy(1);
}
