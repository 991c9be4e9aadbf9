/*
 * Gives one boss a bouncing roll and a spin on the spot, and another a charge and an arrow rain on
 * top of what its base does. The roll takes its phases from PunchBehaviorBase but moves between
 * them by timers, while a routine of its own turns the body. Roll and spin both rotate the rig's
 * node by hand, so each EndSkill has to set it upright. Wall contacts reach the roll through
 * OnCollisionEnter, which reflects its line.
 */
#include "enemies/bosses/sea_bosses.h"

#include "data/catalogue/enemies/db_enemy_look.h"
#include "enemies/boss_attacks/body_area.h"
#include "enemies/bosses/boss_controller.h"
#include "enemies/units/enemy_classes.h"
#include "enemies/units/zombie_dam_box.h"
#include "engine/animation/rig.h"
#include "engine/async/waits.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"

namespace {

constexpr float kAimSeconds = 1;
// The starfish turns about its middle, which its drawing stands half a unit above its feet.
constexpr float kStarfishMiddle = 0.5f;

void Turn(const Ref<Rig>& body, float degrees) {
    // Sets the whole angle rather than adding to it, so 0 is upright whatever came before.
    if (body) body->GetNode().SetLocalRotation(degrees);
}

}  // namespace

StarfishRollBehavior::StarfishRollBehavior(BossController& boss, std::string animation, float speedFactor,
                                           float rotateSpeed)
    : OwnLine(boss, speedFactor), animationName(std::move(animation)), m_RotateSpeed(rotateSpeed) {
    StarfishRollBehavior::ResetData();
    m_SkeletonAnimation = m_Boss.m_SkeletonAnim;
}

void StarfishRollBehavior::ResetData() {
    PunchBehaviorBase::ResetData();
    currentAngle = 0;
}

// A roll is never limited in time.
void StarfishRollBehavior::StartSkill(bool /*isLimitedTime*/, float /*timeLimit*/) {
    IS_ACTIVE = true;
    // PreparePunch uses the rig without a check and relies on this one.
    if (!m_SkeletonAnimation) return;
    BeginRun();
    PreparePunch();
}

void StarfishRollBehavior::PreparePunch() {
    // Has to come before Roll starts: the last roll left the state at End, and the loop would stop
    // at once.
    BeginWindUp();
    m_SkeletonAnimation->ClearTrack(0);
    m_SkeletonAnimation->SetToSetupPose();
    // One looping animation serves both the aim and the rush, so Punch plays nothing on the body.
    if (m_SkeletonAnimation->HasAnimation(animationName)) m_SkeletonAnimation->Set(0, animationName, true).SetMix(0);
    m_Boss.RestartRoutine(m_WindUpRoutine, WaitToCallFunc(kAimSeconds, false, Bind(this, [this] { Punch(); })));
    m_Boss.RestartRoutine(m_RollRoutine, Roll());
    CallIfSet(OnStartPunch);
}

void StarfishRollBehavior::Punch() {
    BeginRush();
    CallIfSet(OnPunch);
}

Routine StarfishRollBehavior::Roll() {
    while (m_CurrentState != State::End) {
        // The speed is in turns per second: 0.5 over a frame of 0.02 seconds adds 0.5 x 360 x 0.02
        // = 3.6 degrees.
        currentAngle += m_RotateSpeed * 360 * Time::Delta();
        Turn(m_SkeletonAnimation, currentAngle);
        // Facing follows the line and not the target, so a bounce can turn the boss round: {0.6,
        // 0.8} off a wall with normal {-1, 0} becomes {-0.6, 0.8}, which faces left. An x of 0
        // faces right.
        const MoveDirect facing = m_Direction.x >= 0 ? MoveDirect::Right : MoveDirect::Left;
        if (facing != m_Boss.m_TowardDirect) m_Boss.SetDirectToward(facing);
        co_await NextFrame();
    }
}

void StarfishRollBehavior::EndPunch() {
    if (!IS_ACTIVE) return;
    BeginRecovery();
    currentAngle = 0;
    Turn(m_SkeletonAnimation, 0);
    CallIfSet(OnEndPunch);
    // The roll has no rest of its own; the recovery and the end of the skill fall together.
    EndSkill();
}

// The body stands upright again however the roll ended, its death included.
void StarfishRollBehavior::EndSkill() {
    if (!IS_ACTIVE) return;
    // The skill can end while it still aims, and a wind-up timer left running would start a rush
    // after it.
    m_Boss.StopRoutine(m_WindUpRoutine);
    m_Boss.StopRoutine(m_RollRoutine);
    Turn(m_SkeletonAnimation, 0);
    RestoreTouch();
    HideMarks();
    BossBehavior::EndSkill();
}

StarfishCircularShoot::StarfishCircularShoot(BossController& boss, std::string animation, float duration,
                                             float rotateSpeed)
    : WaitAndDoStuffBehavior(boss, std::move(animation), duration), m_RotateSpeed(rotateSpeed) {
    StarfishCircularShoot::ResetData();
}

void StarfishCircularShoot::ResetData() {
    WaitAndDoStuffBehavior::ResetData();
    currentAngle = 0;
}

void StarfishCircularShoot::StartSkill(bool isLimitedTime, float timeLimit) {
    // Taken before the base starts, so that EndSkill can write back the value from before the
    // skill.
    if (m_Boss.m_ZombieDamBox) m_OriginalTouchDMG = m_Boss.m_ZombieDamBox->m_DmgTouchModifier;
    WaitAndDoStuffBehavior::StartSkill(isLimitedTime, timeLimit);
}

void StarfishCircularShoot::DoSomething() {
    // Drawn before the base's step, so that a spin begun by it already has its way round.
    m_Sign = Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
    WaitAndDoStuffBehavior::DoSomething();
}

// The spin for the loop's time, one way or the other.
Routine StarfishCircularShoot::Act() {
    // Time ends the spin, not an angle: 3 seconds at 0.5 turns a second stop after one and a half
    // turns, upside down. EndSkill sets the body upright.
    for (const float start = Time::Now(); Time::Now() - start < m_TimeShootDuration;) {
        currentAngle += m_RotateSpeed * 360 * Time::Delta() * m_Sign;
        Turn(m_SkeletonAnimation, currentAngle);
        co_await NextFrame();
    }
    currentAngle = 0;
    EndDoSomething();
}

void StarfishCircularShoot::EndSkill() {
    if (!IS_ACTIVE) return;
    Turn(m_SkeletonAnimation, 0);
    if (m_Boss.m_ZombieDamBox) m_Boss.m_ZombieDamBox->SetDmgTouchModifier(m_OriginalTouchDMG);
    WaitAndDoStuffBehavior::EndSkill();
}

void StarfishCircularShoot::DeclareRig(RigNeeds& needs) const {
    WaitAndDoStuffBehavior::DeclareRig(needs);
    // The name has to match the area that BuildOwnParts adds to the body.
    needs.Area("spin", animationName + "_loop");
}

// It turns about its middle, and its spinning arms sweep round it.
void Act22_Starfish1::BuildOwnParts(Act22_Starfish1& starfish, const DBEnemyLook& row) {
    // The lift grows with the scale of the look: a scale of 1.4 gives 0.7 units.
    if (starfish.m_SkeletonAnim) starfish.m_SkeletonAnim->GetNode().SetLocalPosition({0, kStarfishMiddle * row.scale});
    AddBodyArea(starfish, "spin", DamType::Melee);
}

void Act22_Starfish1::OnCreate() {
    CycleBoss::OnCreate();
    m_RollingBehavior = &Make<StarfishRollBehavior>(m_PunchAnimationName, m_PunchSpeedModifier, m_RotateSpeed);
    // Replaces the default range of 10. It sets how long the roll lasts through RushSeconds, and
    // bounces neither lengthen nor shorten that time.
    m_RollingBehavior->rangePunching = m_RollingRange;
    if (m_AimPunchDirectAnimation) m_RollingBehavior->SetAimDirectAnimation(m_AimPunchDirectAnimation);
    if (m_DustBossPunchAnimation) m_RollingBehavior->SetDustPunchAnimation(m_DustBossPunchAnimation);
    m_CircularShootBehavior =
        &Make<StarfishCircularShoot>(m_CircularShootAnimName, m_CircularShootDuration, m_RotateATKSpeed);
}

void Act22_Starfish1::BuildChoices(BossChoices& choices) {
    // A roll is followed by a short idle, but a spin falls to Otherwise and goes straight back to
    // walking, as the idle does.
    choices
        .After(*m_MovingBehavior,
               {BossChoices::Unlimited(*m_RollingBehavior), BossChoices::Unlimited(*m_CircularShootBehavior, 2)})
        .After(*m_RollingBehavior, {BossChoices::Limited(*m_IdleBehavior, 0.2f, 0.8f)})
        .Otherwise({BossChoices::Limited(*m_MovingBehavior, 0.8f)});
}

void Act22_Starfish1::StartFirst() {
    SwitchBehavior(*m_IdleBehavior, true, 1);
}

// A roll bounces off walls and solid objects, keeping its speed.
void Act22_Starfish1::OnCollisionEnter(const Collision& collision) {
    CycleBoss::OnCollisionEnter(collision);
    // The line belongs to the roll, so contacts during other skills leave it alone. While the roll
    // still aims, its next Update points the line at the target again and a bounce does not last.
    if (m_CurrentSkill.Get() == m_RollingBehavior && IsObstacle(collision.other))
        m_RollingBehavior->Bounce(collision.normal);
}

Act26_Octopus3::Act26_Octopus3() {
    m_FirePointName = "forearm_l";
    m_Cycle.pauseMax = 0.5f;
}

void Act26_Octopus3::OnCreate() {
    ArrowRainBoss::OnCreate();
    m_PunchBehavior =
        &AddAttack(std::make_unique<PunchTowardBehavior>(*this, m_PunchAnimationName, m_PunchSpeedModifier), 2);
    // Takes the place of the default factor of 2 that BeginRush puts on the contact damage.
    m_PunchBehavior->punchDmgModifier = m_PunchDmgModifier;
    // The number of charges in one run, counted in OnAnimComplete.
    m_PunchBehavior->m_PunchTime = m_PunchTime;
    UseCharge(*m_PunchBehavior);
    AddArrowRain(4);
}

GV_BOSS_CLASS(Act22_Starfish1);
GV_BOSS_CLASS(Act26_Octopus3);
