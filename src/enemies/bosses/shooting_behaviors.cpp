/*
 * Runs two kinds of boss volley, one paced by an animation's shoot events and one fired the moment
 * the skill starts. Both halt the body, start the animation and raise OnShootProjectile, leaving
 * the shots to whatever is bound there. With `waitAfterDoneShooting` set, a routine watches the
 * boss's m_Attacking flag and calls EndSkill once it drops. Both EndSkill methods stop that
 * routine before the base ends the run, so an old wait can't cut a later run short.
 */
#include "enemies/bosses/shooting_behaviors.h"

#include "enemies/bosses/boss_controller.h"
#include "engine/animation/rig.h"
#include "engine/async/waits.h"
#include "engine/physics/body.h"

namespace {

void HaltShooter(BossController& boss) {
    if (boss.m_RigidBody && !boss.m_RigidBody->IsStatic()) boss.m_RigidBody->SetVelocity({0, 0});
}

}  // namespace

ShootingBehavior::ShootingBehavior(BossController& boss, std::string animation, std::string event)
    : BossBehavior(boss), animationName(std::move(animation)), eventShootName(std::move(event)) {
    // Overrides in a derived class don't run from here, so one with its own InitAnim has to call
    // it from its own constructor.
    ShootingBehavior::ResetData();
    if (m_Boss.m_SkeletonAnim) {
        m_SkeletonAnimation = m_Boss.m_SkeletonAnim;
        ShootingBehavior::InitAnim();
    }
}

void ShootingBehavior::InitAnim() {
    if (!m_SkeletonAnimation) return;
    m_SkeletonAnimation->m_OnEvent.Add(
        this, [this](const TrackEntry& entry, std::string_view event) { OnAnimEvent(entry, event); });
    m_SkeletonAnimation->m_OnComplete.Add(this, [this](const TrackEntry& entry) { OnAnimComplete(entry); });
}

void ShootingBehavior::OnAnimEvent(const TrackEntry& /*entry*/, std::string_view event) {
    // The handler stays subscribed between runs on the rig shared with the boss, so events that
    // arrive while this skill is inactive are dropped.
    if (!IS_ACTIVE || event != eventShootName) return;
    CallIfSet(OnShootProjectile);
    // Each further shot restarts the wait, so a cast of three shots has one wait running, not
    // three.
    if (waitAfterDoneShooting) m_Boss.RestartRoutine(waitRoutine, IWaitAfterShooting());
}

// One cast of the animation is one run, however many shots it holds.
void ShootingBehavior::OnAnimComplete(const TrackEntry& entry) {
    if (IS_ACTIVE && entry.Name() == animationName && !waitAfterDoneShooting) EndSkill();
}

Routine ShootingBehavior::IWaitAfterShooting() {
    do {
        co_await EndOfFrame();
    } while (m_Boss.m_Attacking);
    EndSkill();
}

void ShootingBehavior::StartSkill(bool isLimitedTime, float timeLimit) {
    BossBehavior::StartSkill(isLimitedTime, timeLimit);
    HaltShooter(m_Boss);
    DoAnimAttack();
}

void ShootingBehavior::DoAnimAttack() {
    PlayAttack(animationTimeScale);
}

void ShootingBehavior::PlayAttack(float timeScale) {
    if (!IS_ACTIVE || !m_SkeletonAnimation) return;
    m_SkeletonAnimation->Restart(0, animationName).SetSpeed(timeScale);
}

void ShootingBehavior::Update(float /*deltaTime*/) {
    m_Boss.AIUpdateTargetAttack(false);
}

void ShootingBehavior::EndSkill() {
    m_Boss.StopRoutine(waitRoutine);
    BossBehavior::EndSkill();
}

ShootingNoAnimBehavior::ShootingNoAnimBehavior(BossController& boss, std::string animation)
    : BossBehavior(boss), m_SkeletonAnimation(boss.m_SkeletonAnim), animationName(std::move(animation)) {
    ShootingNoAnimBehavior::ResetData();
}

void ShootingNoAnimBehavior::StartSkill(bool isLimitedTime, float timeLimit) {
    BossBehavior::StartSkill(isLimitedTime, timeLimit);
    HaltShooter(m_Boss);
    DoAnimAttack();
    // The wait must be started after this call: earlier, it could find m_Attacking still false and
    // end the skill before its volley. The callback may itself end the skill, hence the second
    // look at IS_ACTIVE.
    CallIfSet(OnShootProjectile);
    if (waitAfterDoneShooting && IS_ACTIVE) m_Boss.RestartRoutine(waitRoutine, IWaitAttackOver());
}

void ShootingNoAnimBehavior::DoAnimAttack() {
    if (!IS_ACTIVE || !m_SkeletonAnimation || animationName.empty()) return;
    m_SkeletonAnimation->Restart(0, animationName, true).SetMix(0).SetSpeed(animationTimeScale);
}

// Checked at once, then at the end of every frame.
Routine ShootingNoAnimBehavior::IWaitAttackOver() {
    while (m_Boss.m_Attacking) co_await EndOfFrame();
    EndSkill();
}

void ShootingNoAnimBehavior::Update(float /*deltaTime*/) {
    m_Boss.AIUpdateTargetAttack(false);
}

void ShootingNoAnimBehavior::EndSkill() {
    if (!IS_ACTIVE) return;
    m_Boss.StopRoutine(waitRoutine);
    BossBehavior::EndSkill();
}
