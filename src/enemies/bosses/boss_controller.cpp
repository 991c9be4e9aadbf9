/*
 * Drives the boss's current behaviour on each frame and physics step, and plays the idle and move
 * animations on its rig. SwitchBehavior makes a behaviour current, Update and FixedUpdate then run
 * it through m_CurrentSkill, and EndSkill records it when it ends, where a subclass picks the
 * next. The life code calls back into DoIdle, EndFreezing and UpdateRenderOrder as a boss appears,
 * dies and is reused.
 */
#include "enemies/bosses/boss_controller.h"

#include "combat/hero/hero_controller.h"
#include "data/config/game_config_manager.h"
#include "enemies/bosses/boss_behavior.h"
#include "enemies/units/zombie_dam_box.h"
#include "engine/animation/rig.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "foundation/util/simple_log.h"

namespace {

// A higher order draws in front, so the shadow lies lowest and the appear effects enclose the
// body: 98 behind it, 105 before it. A dying boss drops from 100 to 99, under the living ones but
// still over the back effect.
constexpr int kShadowOrder = 20;
constexpr int kLivingOrder = 100;
constexpr int kDyingOrder = 99;
constexpr int kAppearFrontOrder = 105;
constexpr int kAppearBackOrder = 98;

}  // namespace

void BossController::OnCreate() {
    E_Shooter::OnCreate();
    InitAnim();
    if (m_SkeletonAnim) m_InitedPrefabSkin = std::string(m_SkeletonAnim->Skin());
    // Kept before a fight can change the factor, since ResetData hands this value back to the
    // damage box for the next life.
    if (m_ZombieDamBox) m_TemplateTouchModifier = m_ZombieDamBox->m_DmgTouchModifier;
    UpdateRenderOrder();
}

void BossController::OnEnable() {
    E_Shooter::OnEnable();
    if (m_SkeletonAnim) m_SkeletonAnim->SetEnabled(true);
}

void BossController::OnDisable() {
    E_Shooter::OnDisable();
    if (m_SkeletonAnim) m_SkeletonAnim->SetEnabled(false);
}

void BossController::InitAnim() {
    if (m_SkeletonAnim) {
        hittedAnim = m_SkeletonAnim->HasAnimation("hitted");
        // HitReaction uses this length to space the reactions; a rig without "hitted" gets 0 here
        // and no reaction there.
        m_HittedDuration = hittedAnim ? m_SkeletonAnim->DurationOf("hitted") : 0;
    }
    if (m_AnimAppear_Front) {
        m_AnimAppear_Front->m_OnEvent.Add(this, [this](const TrackEntry&, std::string_view event) {
            if (event == "Appear") Appear();
        });
    }
    // Played through, an effect goes until the next appearance.
    for (const Ref<Rig>& effect : {m_AnimAppear_Front, m_AnimAppear_Back}) {
        if (effect) effect->m_OnComplete.Add(this, [effect](const TrackEntry&) { effect->GetNode().SetActive(false); });
    }
}

// The body's order depends on dying, so DoDie calls this after setting the Die state, and
// ResetData calls it to bring a reused body back to 100.
void BossController::UpdateRenderOrder() {
    if (m_Shadow)
        if (const Ref<PaintedRenderer> shadow = m_Shadow->Get<PaintedRenderer>()) shadow->SetSortingOrder(kShadowOrder);
    if (m_SkeletonAnim) m_SkeletonAnim->SetSortingOrder(IsDying() ? kDyingOrder : kLivingOrder);
    if (m_AnimAppear_Front) m_AnimAppear_Front->SetSortingOrder(kAppearFrontOrder);
    if (m_AnimAppear_Back) m_AnimAppear_Back->SetSortingOrder(kAppearBackOrder);
}

// Only the behaviours move, aim and attack: none of the enemy's own frame AI runs for a boss.
void BossController::Update() {
    if (OnFreezing || !CanThink()) return;
    if (m_CurrentSkill) m_CurrentSkill->Update(Time::Delta());
}

void BossController::FixedUpdate() {
    if (OnFreezing) {
        // Cleared on each physics step of a freeze, because the behaviour that would steer the
        // body is not run.
        if (m_RigidBody && !m_RigidBody->IsStatic()) m_RigidBody->SetVelocity({0, 0});
        return;
    }
    if (!CanThink()) return;
    if (m_CurrentSkill) m_CurrentSkill->FixedUpdate(Time::FixedDelta());
}

// A boss is never frozen.
void BossController::StartFreezing(float /*freezeTime*/) {}

// ResetData calls this too, so a reused boss gets normal animation speed and a dynamic body even
// if it was never frozen; a Stable one keeps its body type.
void BossController::EndFreezing() {
    if (m_SkeletonAnim) m_SkeletonAnim->m_TimeScale = 1;
    OnFreezing = false;
    if (m_RigidBody && m_ZombieData->m_EnemyMoveType != EnemyMoveType::Stable) m_RigidBody->SetType(BodyType::Dynamic);
}

void BossController::EndSkill(BossBehavior& usedSkill) {
    m_PreviousSkill = &usedSkill;
}

// A behaviour that has ended may follow itself: a pause after a pause.
void BossController::SwitchBehavior(BossBehavior& behavior, bool isLimitedTime, float duration) {
    // A running behaviour is left alone, so asking for it again does not restart its time limit.
    if (m_CurrentSkill.Get() == &behavior && behavior.IS_ACTIVE) return;
    // Set before the start: if StartSkill ended at once and switched to a successor, a later
    // assignment would overwrite that successor.
    m_CurrentSkill = &behavior;
    behavior.StartSkill(isLimitedTime, duration);
}

void BossController::DeclareRig(RigNeeds& needs) const {
    for (const char* shared : {"idle", "hitted", "die"}) needs.Play(shared);
}

RigNeeds BossController::DeclaredRig() const {
    RigNeeds needs;
    DeclareRig(needs);
    for (const std::unique_ptr<BossBehavior>& behavior : m_Behaviors) behavior->DeclareRig(needs);
    return needs;
}

bool BossController::IsExistAnim(std::string_view name) const {
    if (m_SkeletonAnim && m_SkeletonAnim->HasAnimation(name)) return true;
    const ZombieModel& data = *m_ZombieData;
    SimpleLog::LogWarning(fmt::format("Anim not found: {} - {}", name,
                                      data.IsBoss() ? EnumName(data.m_BossNameCode) : EnumName(data.m_EnemyNameCode)));
    return false;
}

std::string BossController::GetAnimByGunType(const std::string& anim) const {
    // With the test flag on, "run" is tried as "run_2", then as "run", then given as "w1_run".
    // That last name is not checked, so PlayBody may still refuse it.
    std::string candidate = GameConfigManager::getInstance().CF_TEST_ANIM_ENEMY ? anim + "_2" : anim;
    if (IsExistAnim(candidate)) return candidate;
    if (IsExistAnim(anim)) return anim;
    return "w1_" + anim;
}

bool BossController::PlayBody(int track, const std::string& name, bool loop, float timeScale) {
    if (!m_SkeletonAnim || !m_SkeletonAnim->HasAnimation(name)) return false;
    m_SkeletonAnim->Set(track, name, loop).SetSpeed(timeScale);
    return true;
}

void BossController::DoAnimMove(float timeScale) {
    if (!m_SkeletonAnim) return;
    m_SkeletonAnim->ClearTrack(0);
    PlayBody(0, GetAnimMove(), true, timeScale);
}

// "idle" by its own name, not through GetAnimIdle.
void BossController::DoIdle(bool isForce) {
    IdleWith(isForce, "idle");
}

// Without force, a boss that is not alive or already idles gets no more than its simulation turned
// back on. With force, as ActionAppearFinish calls it, neither case returns early: a boss already
// idle keeps its running animation but is still stopped.
void BossController::IdleWith(bool isForce, const std::string& animation) {
    if (IsDying()) return;
    if (m_RigidBody && !m_RigidBody->IsSimulated()) m_RigidBody->SetSimulated(true);
    if (!isForce) {
        if (!IS_ALIVE || m_CurrentState == ZombieState::Idle) return;
        if (m_SkeletonAnim) {
            m_SkeletonAnim->ClearTrack(0);
            PlayBody(0, animation, true);
        }
    } else if (m_CurrentState != ZombieState::Idle && m_SkeletonAnim) {
        m_SkeletonAnim->Restart(0, animation, true);
    }
    IS_MOVING = false;
    // Changed only after the checks above, which compare the old state to decide whether the
    // animation must start.
    m_CurrentState = ZombieState::Idle;
    if (m_RigidBody && !m_RigidBody->IsStatic()) m_RigidBody->SetVelocity({0, 0});
}

std::vector<BossBehavior*> BossController::Repertoire() {
    std::vector<BossBehavior*> owned;
    owned.reserve(m_Behaviors.size());
    for (const std::unique_ptr<BossBehavior>& behavior : m_Behaviors) owned.push_back(behavior.get());
    return owned;
}

Vec2 BossController::BonePosition(std::string_view bone) const {
    if (m_SkeletonAnim)
        if (const Bone found = m_SkeletonAnim->FindBone(bone)) return found.WorldPosition();
    return Position();
}
