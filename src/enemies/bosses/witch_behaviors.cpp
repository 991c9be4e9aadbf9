/*
 * Implements three attacks driven by callbacks from the boss's rig: a teleport onto the target, an
 * aimed laser, and skyfall waves with a repeating laser on top. The teleport sinks, moves the boss
 * while it is down, rises and then ends. Both lasers move an aim bone to the target in Update
 * until the shoot event sets isLockAim, after which bone and laser hold still. The callbacks check
 * IS_ACTIVE first, because the behaviours of one boss share the rig.
 */
#include "enemies/bosses/witch_behaviors.h"

#include <optional>

#include "enemies/boss_attacks/boss_laser.h"
#include "enemies/bosses/boss_controller.h"
#include "enemies/units/zombie_dam_box.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace {

constexpr const char* kAimBone = "Aim_Target";
// The lasers play on tracks other than 0, so they run over the body's animation without replacing
// it.
constexpr int kLaserTrack = 1;
constexpr int kSkyfallLaserTrack = 2;
constexpr float kFlashBurst = 0.85f;  // of "flash_out": the column bursts up through the ring

// Seconds into the animation at which the event fires; none without it.
std::optional<float> EventTime(const Rig& rig, std::string_view animation, std::string_view event) {
    const RigAnimation* found = rig.FindAnimation(animation);
    if (!found) return std::nullopt;
    for (const RigAnimation::Mark& mark : found->events) {
        // A mark's time is a fraction of the animation: 0.4 in one of 1.5 seconds gives 0.6
        // seconds. The first mark with the name wins.
        if (mark.name == event) return mark.time * found->duration;
    }
    return std::nullopt;
}

void HaltWitch(BossController& boss) {
    if (boss.m_RigidBody && !boss.m_RigidBody->IsStatic()) boss.m_RigidBody->SetVelocity({0, 0});
}

void PlayOnce(Rig& body, int track, const std::string& name) {
    // The track is cleared even when the animation is missing, so nothing old keeps playing on it.
    body.ClearTrack(track);
    if (body.HasAnimation(name)) body.Set(track, name).SetMix(0);
}

// Until the aim locks, the bone stands on the boss's target; without one it keeps where it was.
void AimAt(BossController& boss, const Bone& bone) {
    if (bone && boss.m_TargetAttack) bone.SetWorldPosition(boss.m_TargetAttack->Position());
}

}  // namespace

// The suffixes read from the other side of the jump: "_tele_in" is the boss going away and
// "_tele_out" is it coming back.
WitchTeleportBehavior::WitchTeleportBehavior(BossController& boss, const std::string& prefix, std::string event)
    : BossBehavior(boss),
      m_AnimAppear(prefix + "_tele_out"),
      m_AnimDisappear(prefix + "_tele_in"),
      m_AppearEvent(std::move(event)) {
    WitchTeleportBehavior::ResetData();
    if (m_Boss.m_SkeletonAnim) {
        m_SkeletonAnimation = m_Boss.m_SkeletonAnim;
        WitchTeleportBehavior::InitAnim();
    }
}

void WitchTeleportBehavior::InitAnim() {
    m_SkeletonAnimation->m_OnStart.Add(this, [this](const TrackEntry& entry) { OnAnimStart(entry); });
    m_SkeletonAnimation->m_OnEvent.Add(this, [this](const TrackEntry&, std::string_view event) { OnAnimEvent(event); });
    m_SkeletonAnimation->m_OnComplete.Add(this, [this](const TrackEntry& entry) { OnAnimComplete(entry); });
}

void WitchTeleportBehavior::StartSkill(bool isLimitedTime, float timeLimit) {
    BossBehavior::StartSkill(isLimitedTime, timeLimit);
    HaltWitch(m_Boss);
    // This modifier holds for the whole teleport; EndSkill puts the usual one back.
    if (m_Boss.m_ZombieDamBox) m_Boss.m_ZombieDamBox->SetDmgTouchModifier(touchDmgModifier);
    Disappear();
}

void WitchTeleportBehavior::Disappear() {
    HaltWitch(m_Boss);
    if (!m_SkeletonAnimation) return;
    m_SkeletonAnimation->Restart(0, m_AnimDisappear).SetMix(0);
    Flash("flash_in", 0);
}

void WitchTeleportBehavior::OnAnimStart(const TrackEntry& entry) {
    // The body stops being solid when the vanishing animation starts, so it cannot be touched
    // while it sinks.
    if (IS_ACTIVE && entry.Name() == m_AnimDisappear) SetSolid(false);
}

void WitchTeleportBehavior::OnAnimEvent(std::string_view event) {
    if (!IS_ACTIVE || event != m_AppearEvent) return;
    // The event comes partway through the rise. Shadow and hook react now, while the colliders
    // wait for the animation to complete.
    if (m_Boss.m_ZombieDamBox) m_Boss.m_ZombieDamBox->GetNode().SetActive(true);
    m_Boss.ShowShadow();
    CallIfSet(OnReappear);
}

void WitchTeleportBehavior::OnAnimComplete(const TrackEntry& entry) {
    if (!IS_ACTIVE) return;
    if (entry.Name() == m_AnimDisappear) {
        // The move has to come before the rise, or the boss would appear at the place it left.
        Relocate();
        Appear();
    } else if (entry.Name() == m_AnimAppear) {
        SetSolid(true);
        EndSkill();
    }
}

// Feet on the target: the body may stand above or below the boss's own point.
void WitchTeleportBehavior::Relocate() {
    if (!m_Boss.m_TargetAttack) return;
    const Vec2 target = m_Boss.m_TargetAttack->Position();
    // The height of the body's node above the boss's point is taken off: for a target at y 5 and a
    // body raised by 1, the boss goes to y 4 and the body stands at 5.
    const float lift = m_SkeletonAnimation ? m_SkeletonAnimation->GetNode().LocalPosition().y : 0;
    m_Boss.SetPosition({target.x, target.y - lift});
}

void WitchTeleportBehavior::Appear() {
    if (!m_SkeletonAnimation) return;
    PlayOnce(*m_SkeletonAnimation, 0, m_AnimAppear);
    // The ring where it will rise glows for as long as it takes to rise, the warning of whatever it fires then.
    Flash("flash_out", EventTime(*m_SkeletonAnimation, m_AnimAppear, m_AppearEvent).value_or(0));
}

void WitchTeleportBehavior::SetSolid(bool solid) {
    if (solid) {
        m_Boss.ShowShadow();
    } else {
        m_Boss.HideShadow();
    }
    // The collider, the physics collider and the damage box switch together, so the boss never
    // takes part in just some of the contacts.
    if (m_Boss.m_Collider) m_Boss.m_Collider->SetEnabled(solid);
    if (solid) {
        m_Boss.PhysicsColliderOn();
    } else {
        m_Boss.PhysicsColliderOff();
    }
    if (m_Boss.m_ZombieDamBox) m_Boss.m_ZombieDamBox->SetEnabled(solid);
}

void WitchTeleportBehavior::Flash(const char* animation, float burstAt) {
    const Ref<Rig>& flash = m_Boss.m_TeleportFlash;
    if (!flash || !flash->HasAnimation(animation)) return;
    flash->GetNode().SetActive(true);
    TrackEntry& entry = flash->Play(animation);
    // The speed is chosen so that the burst lands at burstAt. A flash of 1 second bursting at 0.85
    // with burstAt 0.5 plays at 1.7 times speed, and 0.85 / 1.7 is 0.5. A burstAt of 0 keeps the
    // normal speed.
    if (burstAt > 0) entry.SetSpeed(flash->DurationOf(animation) * kFlashBurst / burstAt);
}

// Whatever cut it short, the boss is whole again: solid, hurting by touch as usual.
void WitchTeleportBehavior::EndSkill() {
    if (m_Boss.m_ZombieDamBox) m_Boss.m_ZombieDamBox->SetDmgTouchModifier(m_OriginalTouchDMG);
    // After a full teleport this repeats what the completion did; after an early end it is what
    // makes the boss solid again.
    SetSolid(true);
    BossBehavior::EndSkill();
}

WitchLaserBehavior::WitchLaserBehavior(BossController& boss, std::string animation, std::string event)
    : BossBehavior(boss), animationName(std::move(animation)), eventShootName(std::move(event)) {
    WitchLaserBehavior::ResetData();
    if (m_Boss.m_SkeletonAnim) {
        m_SkeletonAnimation = m_Boss.m_SkeletonAnim;
        WitchLaserBehavior::InitAnim();
    }
}

void WitchLaserBehavior::InitAnim() {
    aim_bone = m_SkeletonAnimation->FindBone(kAimBone);
    m_SkeletonAnimation->m_OnEvent.Add(this, [this](const TrackEntry&, std::string_view event) {
        if (!IS_ACTIVE || event != eventShootName) return;
        // From here Update leaves the bone alone, so the shot goes where the target was at this
        // moment and can be dodged.
        isLockAim = true;
        if (m_Laser) m_Laser->Lock();
    });
    m_SkeletonAnimation->m_OnComplete.Add(this, [this](const TrackEntry& entry) {
        if (IS_ACTIVE && entry.Name() == animationName) EndSkill();
    });
}

void WitchLaserBehavior::StartSkill(bool isLimitedTime, float timeLimit) {
    BossBehavior::StartSkill(isLimitedTime, timeLimit);
    HaltWitch(m_Boss);
    // The lock from the previous shot is still set and would freeze the new aim.
    isLockAim = false;
    DoAnimAttack();
}

void WitchLaserBehavior::DoAnimAttack() {
    if (!IS_ACTIVE || !m_SkeletonAnimation) return;
    m_SkeletonAnimation->Restart(kLaserTrack, animationName).SetMix(0);
    // The bone is placed before the laser begins to aim, so the beam does not start from the old
    // point.
    UpdateAim();
    if (m_Laser) m_Laser->Aim();
}

void WitchLaserBehavior::Update(float /*deltaTime*/) {
    if (isLockAim) return;
    // The target is refreshed first, so the bone follows the current one.
    m_Boss.AIUpdateTargetAttack(false);
    UpdateAim();
}

void WitchLaserBehavior::UpdateAim() {
    AimAt(m_Boss, aim_bone);
}

void WitchLaserBehavior::EndSkill() {
    if (m_Laser) m_Laser->Stop();
    BossBehavior::EndSkill();
}

WitchSkyfallBehavior::WitchSkyfallBehavior(BossController& boss, std::string animation, Prefab<SkyfallAttack> skyfall,
                                           std::string laserAnimation, std::string laserEvent, float firstDelay,
                                           float interval, int count, int waves)
    : PolarBearSkyfallBehavior(boss, std::move(animation), std::move(skyfall), count, waves),
      laserAnimationName(std::move(laserAnimation)),
      laserEventName(std::move(laserEvent)),
      delayBeforeFirstAttack(firstDelay),
      attackCD(interval) {
    // The base constructor has already added its stage listeners; these come on top and answer to
    // the laser's own names.
    InitAnimAdditional();
}

void WitchSkyfallBehavior::InitAnimAdditional() {
    if (!m_SkeletonAnimation) return;
    aim_bone = m_SkeletonAnimation->FindBone(kAimBone);
    m_SkeletonAnimation->m_OnComplete.Add(this, [this](const TrackEntry& entry) {
        if (!IS_ACTIVE || entry.Name() != laserAnimationName) return;
        if (m_Laser) m_Laser->Stop();
        // Each finished laser schedules the next, so shots repeat every animation length plus
        // attackCD until EndSkill.
        m_Boss.RestartRoutine(m_LaserRoutine,
                              WaitToCallFunc(attackCD, false, Bind(this, &WitchSkyfallBehavior::DoAnimAttackLaser)));
    });
    m_SkeletonAnimation->m_OnEvent.Add(this, [this](const TrackEntry&, std::string_view event) {
        if (!IS_ACTIVE || event != laserEventName) return;
        isLockAim = true;
        if (m_Laser) m_Laser->Lock();
    });
}

void WitchSkyfallBehavior::StartSkill(bool isLimitedTime, float timeLimit) {
    // The base start must run first: it sets IS_ACTIVE, without which DoAnimAttackLaser returns at
    // once.
    PolarBearSkyfallBehavior::StartSkill(isLimitedTime, timeLimit);
    if (delayBeforeFirstAttack > 0) {
        m_Boss.RestartRoutine(m_DelayRoutine, WaitToCallFunc(delayBeforeFirstAttack, false,
                                                             Bind(this, &WitchSkyfallBehavior::DoAnimAttackLaser)));
    } else {
        DoAnimAttackLaser();
    }
}

void WitchSkyfallBehavior::DoAnimAttackLaser() {
    if (!IS_ACTIVE || !m_SkeletonAnimation) return;
    // Each shot of the series tracks afresh before its own event locks it.
    isLockAim = false;
    PlayOnce(*m_SkeletonAnimation, kSkyfallLaserTrack, laserAnimationName);
    UpdateAim();
    if (m_Laser) m_Laser->Aim();
}

void WitchSkyfallBehavior::Update(float deltaTime) {
    PolarBearSkyfallBehavior::Update(deltaTime);
    // The lock outlasts the shot, so the bone also rests through the wait between lasers.
    if (isLockAim) return;
    m_Boss.AIUpdateTargetAttack(false);
    UpdateAim();
}

void WitchSkyfallBehavior::UpdateAim() {
    AimAt(m_Boss, aim_bone);
}

void WitchSkyfallBehavior::EndSkill() {
    // A wait left running could fire a laser into a later use of this skill, so both are stopped
    // here.
    m_Boss.StopRoutine(m_DelayRoutine);
    m_Boss.StopRoutine(m_LaserRoutine);
    // The stages clear only track 0, so the laser's track has to be emptied separately.
    if (m_SkeletonAnimation) m_SkeletonAnimation->ClearTrack(kSkyfallLaserTrack);
    if (m_Laser) m_Laser->Stop();
    PolarBearSkyfallBehavior::EndSkill();
}
