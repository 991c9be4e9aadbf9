/*
 * Drives a boss through charges made of a wind-up, a rush and a recovery. PunchBehaviorBase holds
 * the phase, the markers, the contact damage and the shots, and its Begin steps run in the order
 * BeginRun, BeginWindUp, BeginRush, BeginRecovery. The derived charges decide when to go on: one
 * by the body's finished animations, the others by one-second waits. The end of a rush is timed in
 * BeginRush for them all. Update turns the boss while it aims, and FixedUpdate moves it while it
 * rushes.
 */
#include "enemies/bosses/punch_toward_behaviors.h"

#include "combat/damage/dam_model.h"
#include "enemies/bosses/boss_controller.h"
#include "enemies/units/zombie_dam_box.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/async/waits.h"
#include "engine/physics/body.h"

namespace {

constexpr const char* kAimAnimation = "Boss_Aim_PunchSkill";
constexpr const char* kDustAnimation = "Dust_Boss";
constexpr float kTimedPhase = 1;  // the wind-up and the rest of the charges that run on timers

void Halt(BossController& boss) {
    // FixedUpdate sets a velocity during the rush and leaves it alone in the other phases, so
    // without this the boss would slide on through its rest.
    if (boss.m_RigidBody && !boss.m_RigidBody->IsStatic()) boss.m_RigidBody->SetVelocity({0, 0});
}

void Hide(const Ref<Rig>& rig) {
    if (!rig) return;
    rig->ClearTracks();
    rig->GetNode().SetActive(false);
}

void ShowPlaying(const Ref<Rig>& rig, const char* animation, bool loop, int track = 0) {
    if (!rig) return;
    rig->GetNode().SetActive(true);
    // A mix of 0 cuts straight to the animation instead of blending in from an earlier one.
    rig->Restart(track, animation, loop).SetMix(0);
}

}  // namespace

PunchBehaviorBase::PunchBehaviorBase(BossController& boss, float speedFactor)
    : BossBehavior(boss), punchSpeedModifier(speedFactor) {}

void PunchBehaviorBase::ResetData() {
    // OnShoot is not cleared here and keeps its handler.
    OnStartPunch = OnPunch = OnEndPunch = nullptr;
}

void PunchBehaviorBase::SetAimDirectAnimation(Ref<Rig> indicator) {
    m_AimPunchDirectAnimation = std::move(indicator);
    if (!m_AimPunchDirectAnimation) return;
    m_AimPunchBone = m_AimPunchDirectAnimation->FindBone("Aim_target");
    m_AimPunchDirectAnimation->m_OnEvent.Add(this, [this](const TrackEntry&, std::string_view event) {
        // Ending the aim is the marker's work: with no marker nothing here sets lockAim, and the
        // boss turns to its target until the rush begins. Events that come while another behaviour
        // runs are ignored.
        if (IS_ACTIVE && event == lockAimEvent) lockAim = true;
    });
}

void PunchBehaviorBase::SetAbsorbOnHit(int count, float rate) {
    absorbNum = count;
    // A count below 1 installs no handler, and it also silences one installed earlier, because 0
    // absorbed is already not less than 0 allowed.
    if (count < 1 || !m_Boss.m_ZombieDamBox) return;
    absorbRate = rate;
    m_Boss.m_ZombieDamBox->m_OnHitHero = Bind(this, &PunchBehaviorBase::AbsorbOnHit);
}

void PunchBehaviorBase::AbsorbOnHit(const DamModel& hit, HeroController& /*hero*/, bool landed) {
    // With absorbNum 2 and absorbRate 0.5, landed hits of 10 heal 5, 5 and then nothing until
    // BeginRush sets the count back to 0.
    if (!IS_ACTIVE || !landed || currentAbsorb >= absorbNum) return;
    ++currentAbsorb;
    m_Boss.HealEnemy(absorbRate * hit.m_Dam, true);
}

// Until the marker locks, the boss keeps turning to its target.
void PunchBehaviorBase::Update(float /*deltaTime*/) {
    if (m_CurrentState != State::Prepare || lockAim) return;
    m_Boss.AIUpdateTargetAttack(true);
    UpdateAimAnim();
}

void PunchBehaviorBase::UpdateAimAnim() {
    if (m_AimPunchDirectAnimation && m_AimPunchBone && m_Boss.m_TargetAttack)
        m_AimPunchBone.SetWorldPosition(m_Boss.m_TargetAttack->Position());
}

void PunchBehaviorBase::FixedUpdate(float /*fixedDeltaTime*/) {
    if (m_CurrentState != State::Punch || !m_Boss.CheckCanMove() || !m_Boss.m_RigidBody) return;
    // Set again on every physics step, so a new speed or a line turned by a bounce shows at once.
    m_Boss.m_RigidBody->SetVelocity(m_Boss.m_MoveSpeed * punchSpeedModifier * RushDirection());
}

Vec2 PunchBehaviorBase::RushDirection() const {
    return m_Boss.enemyDirection;
}

float PunchBehaviorBase::RushSeconds() const {
    const float speed = m_Boss.m_MoveSpeed * punchSpeedModifier;
    // A range of 10 at move speed 2 and factor 2.5 takes 10 / 5 = 2 seconds. A speed of 0 or less
    // gives 0 rather than a division by zero, and the rush ends as soon as its timer runs.
    return speed > 0 ? rangePunching / speed : 0;
}

void PunchBehaviorBase::BeginRun() {
    // Saved once per run, before the first rush raises it; saved during a rush, the raised value
    // would become the one that RestoreTouch writes back.
    if (m_Boss.m_ZombieDamBox) m_OriginalTouchDMG = m_Boss.m_ZombieDamBox->m_DmgTouchModifier;
    HideMarks();
}

void PunchBehaviorBase::BeginWindUp() {
    m_CurrentState = State::Prepare;
    // Each charge of a run aims afresh, so the lock left by the one before has to go.
    lockAim = isPunching = false;
    Halt(m_Boss);
    ShowPlaying(m_AimPunchDirectAnimation, kAimAnimation, false);
    UpdateAimAnim();
}

void PunchBehaviorBase::BeginRush() {
    if (m_Boss.m_ZombieDamBox) m_Boss.m_ZombieDamBox->SetDmgTouchModifier(punchDmgModifier);
    m_CurrentState = State::Punch;
    isPunching = true;
    currentAbsorb = 0;
    Hide(m_AimPunchDirectAnimation);
    ShowPlaying(m_MovingDustAnimation, kDustAnimation, true, dustTrack);
    // The length is fixed from the speed at this moment: a later change of speed alters the
    // distance covered, not the time. EndPunch is virtual, so the timer reaches the derived
    // charge's own recovery.
    m_Boss.RestartRoutine(m_PunchDurationRoutine,
                          WaitToCallFunc(RushSeconds(), false, Bind(this, &PunchBehaviorBase::EndPunch)));
    const float speed = m_Boss.m_MoveSpeed * punchSpeedModifier;
    // Spacing by distance wins when both are set. At 5 units a second, a spacing of 1.5 shoots
    // every 0.3 seconds; without a spacing, 4 shots over a 2-second rush come at 0, 0.5, 1 and
    // 1.5.
    if (m_ShootIntervals > 0) {
        m_Boss.RestartRoutine(m_ShootRoutine, IShoot(speed > 0 ? m_ShootIntervals / speed : 0, 0));
    } else if (shootTimes > 0) {
        m_Boss.RestartRoutine(m_ShootRoutine, IShoot(RushSeconds() / static_cast<float>(shootTimes), shootTimes));
    }
}

// The first at once; an interval of 0 gives that one only, and a count above 0 no more than so many, however the
// rush's own end falls in the same frame.
Routine PunchBehaviorBase::IShoot(float interval, int count) {
    for (int shot = 0; count <= 0 || shot < count; ++shot) {
        CallIfSet(OnShoot);
        if (interval <= 0) co_return;
        co_await Seconds(interval);
    }
}

void PunchBehaviorBase::BeginRecovery() {
    // EndPunchImmediate can bring the boss here before the time is up, and a timer left running
    // would then cut into a later phase.
    m_Boss.StopRoutine(m_PunchDurationRoutine);
    m_Boss.StopRoutine(m_ShootRoutine);
    m_CurrentState = State::End;
    RestoreTouch();
    isPunching = false;
    Hide(m_MovingDustAnimation);
    Halt(m_Boss);
}

void PunchBehaviorBase::RestoreTouch() {
    if (m_Boss.m_ZombieDamBox) m_Boss.m_ZombieDamBox->SetDmgTouchModifier(m_OriginalTouchDMG);
}

void PunchBehaviorBase::HideMarks() {
    // Shots are stopped here too, because a run can end in the middle of a rush, without
    // BeginRecovery.
    m_Boss.StopRoutine(m_ShootRoutine);
    Hide(m_AimPunchDirectAnimation);
    Hide(m_MovingDustAnimation);
}

PunchTowardBehavior::PunchTowardBehavior(BossController& boss, std::string animation, float speedFactor)
    : PunchBehaviorBase(boss, speedFactor), animationName(std::move(animation)) {
    // The class is named because a constructor does not dispatch to overrides further down.
    PunchTowardBehavior::ResetData();
    if (m_Boss.m_SkeletonAnim) {
        m_SkeletonAnimation = m_Boss.m_SkeletonAnim;
        PunchTowardBehavior::InitAnim();
    }
}

void PunchTowardBehavior::ResetData() {
    PunchBehaviorBase::ResetData();
}

void PunchTowardBehavior::InitAnim() {
    m_SkeletonAnimation->m_OnComplete.Add(this, [this](const TrackEntry& entry) { OnAnimComplete(entry); });
}

void PunchTowardBehavior::OnAnimComplete(const TrackEntry& entry) {
    // The names pick out the stages that move the charge on. A finished "_loop" or base animation
    // matches neither and is ignored, since the rush ends by its timer.
    if (entry.Name() == animationName + "_start") {
        Punch();
    } else if (entry.Name() == animationName + "_end") {
        // With m_PunchTime 3 the count goes to 1 and 2, which wind up again, then to 3, which ends
        // the run. A value of 1 or less still gives one charge.
        if (++timePunched < m_PunchTime) {
            PreparePunch();
        } else {
            EndSkill();
        }
    }
}

void PunchTowardBehavior::PlayBody(const std::string& suffix, bool loop, bool moving) {
    if (!m_SkeletonAnimation) return;
    const std::string name = animationName + suffix;
    if (!overBase) {
        m_SkeletonAnimation->ClearTrack(0);
        if (m_SkeletonAnimation->HasAnimation(name))
            m_SkeletonAnimation->Set(0, name, loop).SetSpeed(animationTimeScale);
        return;
    }
    m_SkeletonAnimation->ClearTracks();
    // The base loops on track 0 beneath the stage on track 1: the move during the rush, the idle
    // in the other two stages.
    const std::string base = moving ? m_Boss.GetAnimMove() : m_Boss.GetAnimIdle();
    if (m_SkeletonAnimation->HasAnimation(base)) m_SkeletonAnimation->Set(0, base, true).SetSpeed(animationTimeScale);
    if (m_SkeletonAnimation->HasAnimation(name)) m_SkeletonAnimation->Set(1, name, loop).SetSpeed(animationTimeScale);
}

// A charge is never limited in time.
void PunchTowardBehavior::StartSkill(bool /*isLimitedTime*/, float /*timeLimit*/) {
    IS_ACTIVE = true;
    if (!m_SkeletonAnimation) return;
    timePunched = 0;
    BeginRun();
    CallIfSet(OnStartSkill);
    PreparePunch();
}

void PunchTowardBehavior::PreparePunch() {
    BeginWindUp();
    // Done before PlayBody, so that "_start" begins from the bare pose and not from what the last
    // stage left.
    if (m_SkeletonAnimation) m_SkeletonAnimation->SetToSetupPose();
    PlayBody("_start", false, false);
    CallIfSet(OnStartPunch);
}

void PunchTowardBehavior::Punch() {
    BeginRush();
    PlayBody("_loop", true, true);
    CallIfSet(OnPunch);
}

void PunchTowardBehavior::EndPunch() {
    // The rush timer is not stopped by EndSkill, so it can still fire after the run is over; this
    // check keeps it from playing "_end" then.
    if (!IS_ACTIVE) return;
    BeginRecovery();
    PlayBody("_end", false, false);
    CallIfSet(OnEndPunch);
}

void PunchTowardBehavior::EndSkill() {
    if (!IS_ACTIVE) return;
    BossBehavior::EndSkill();
    CallIfSet(OnEndSkill);
    // A run cut short in its rush never reached BeginRecovery, so the contact damage and the marks
    // are put back here as well.
    RestoreTouch();
    HideMarks();
}

PunchTowardBehaviorTemp::PunchTowardBehaviorTemp(BossController& boss, float speedFactor)
    : PunchBehaviorBase(boss, speedFactor) {
    PunchTowardBehaviorTemp::ResetData();
}

void PunchTowardBehaviorTemp::StartSkill(bool /*isLimitedTime*/, float /*timeLimit*/) {
    // A single charge with no count: with a 2-second rush it takes 1 + 2 + 1 = 4 seconds from here
    // to EndSkill.
    IS_ACTIVE = true;
    BeginRun();
    PreparePunch();
}

void PunchTowardBehaviorTemp::PreparePunch() {
    BeginWindUp();
    CallIfSet(OnStartPunch);
    m_Boss.StartRoutine(IRushAfterWindUp());
}

Routine PunchTowardBehaviorTemp::IRushAfterWindUp() {
    co_await Seconds(kTimedPhase);
    Punch();
}

void PunchTowardBehaviorTemp::Punch() {
    BeginRush();
    CallIfSet(OnPunch);
}

void PunchTowardBehaviorTemp::EndPunch() {
    BeginRecovery();
    CallIfSet(OnEndPunch);
    m_Boss.StartRoutine(IEndAfterRest());
}

Routine PunchTowardBehaviorTemp::IEndAfterRest() {
    co_await Seconds(kTimedPhase);
    EndSkill();
}

void PunchTowardBehaviorTemp::EndSkill() {
    if (!IS_ACTIVE) return;
    BossBehavior::EndSkill();
    CallIfSet(OnEndSkill);
    RestoreTouch();
    HideMarks();
}

PunchTowardSimpleAnimBehavior::PunchTowardSimpleAnimBehavior(BossController& boss, std::string animation,
                                                             float speedFactor)
    : PunchBehaviorBase(boss, speedFactor), animationName(std::move(animation)) {
    PunchTowardSimpleAnimBehavior::ResetData();
}

void PunchTowardSimpleAnimBehavior::StartSkill(bool /*isLimitedTime*/, float /*timeLimit*/) {
    IS_ACTIVE = true;
    timePunched = 0;
    BeginRun();
    // The animation is set once and loops through all the phases and charges. A body without it
    // still charges, because the waits drive the run and not the animation.
    if (const Ref<Rig>& body = m_Boss.m_SkeletonAnim; body && body->HasAnimation(animationName)) {
        body->ClearTrack(0);
        body->Set(0, animationName, true).SetSpeed(animationTimeScale);
    }
    PreparePunch();
}

void PunchTowardSimpleAnimBehavior::PreparePunch() {
    BeginWindUp();
    CallIfSet(OnStartPunch);
    m_Boss.StartRoutine(IRushAfterWindUp());
}

Routine PunchTowardSimpleAnimBehavior::IRushAfterWindUp() {
    co_await Seconds(kTimedPhase);
    Punch();
}

void PunchTowardSimpleAnimBehavior::Punch() {
    BeginRush();
    CallIfSet(OnPunch);
}

void PunchTowardSimpleAnimBehavior::EndPunch() {
    if (!IS_ACTIVE) return;
    BeginRecovery();
    CallIfSet(OnEndPunch);
    m_Boss.StartRoutine(INextAfterRest());
}

Routine PunchTowardSimpleAnimBehavior::INextAfterRest() {
    co_await Seconds(kTimedPhase);
    // Counted after the rest, so the last charge rests too: three charges with 2-second rushes
    // take 3 x (1 + 2 + 1) = 12 seconds.
    if (++timePunched < m_PunchTime) {
        PreparePunch();
    } else {
        // This charge inherits its EndSkill, so the contact damage and the marks are put back
        // before the call.
        RestoreTouch();
        HideMarks();
        EndSkill();
    }
}

PunchTowardAndShootWithAnimBehavior::PunchTowardAndShootWithAnimBehavior(BossController& boss, std::string animation,
                                                                         float speedFactor, float shootInterval)
    : PunchTowardBehavior(boss, std::move(animation), speedFactor) {
    // Units of the rush, not seconds: BeginRush divides it by the speed.
    m_ShootIntervals = shootInterval;
}

PangolinRoll::PangolinRoll(BossController& boss, std::string animation, float speedFactor)
    : OwnLine(boss, std::move(animation), speedFactor) {}

// It curls up from its setup pose with every track cleared, whatever it was playing.
void PangolinRoll::PreparePunch() {
    // Without overBase, PlayBody clears track 0 alone, so the other tracks have to be cleared
    // here.
    if (m_SkeletonAnimation) m_SkeletonAnimation->ClearTracks();
    PunchTowardBehavior::PreparePunch();
}
