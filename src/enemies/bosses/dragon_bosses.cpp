/*
 * Gives the dragon bosses their attacks and the order they come in. The walking dragons add theirs
 * to the inherited cycle, while Act20_Dragon4 writes a table of its own. DragonShootRunning is the
 * run that two of them share: its OnShoot callback is bound to SpawnSideBullets, so the run sets
 * the timing and the boss fires. Attacks have to be made in OnCreate, before the first choice
 * builds the table.
 */
#include "enemies/bosses/dragon_bosses.h"

#include "enemies/boss_attacks/body_area.h"
#include "enemies/bosses/balrog_boss.h"
#include "enemies/bosses/mega_shot.h"
#include "enemies/bosses/moving_behaviors.h"
#include "enemies/bosses/shooting_behaviors.h"
#include "enemies/bosses/side_gun.h"
#include "enemies/units/enemy_classes.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"

namespace {

constexpr int kRunShots = 6;
constexpr const char* kBreathArea = "breath";

}  // namespace

DragonShootRunning::DragonShootRunning(BossController& boss, std::string animation, float speedFactor)
    : PunchBehaviorBase(boss, speedFactor), animationName(std::move(animation)) {
    shootTimes = kRunShots;
    // The qualified name settles the call at compile time; a virtual call from a constructor would
    // not reach a derived class anyway.
    DragonShootRunning::ResetData();
    m_SkeletonAnimation = m_Boss.m_SkeletonAnim;
}

// A run is never limited in time, and it aims once, as it sets off.
void DragonShootRunning::StartSkill(bool /*isLimitedTime*/, float /*timeLimit*/) {
    IS_ACTIVE = true;
    if (!m_SkeletonAnimation) return;
    m_Boss.AIUpdateTargetAttack(false);
    BeginRun();
    // The rush follows at once, without going through PreparePunch, and this is why the run has no
    // wind-up.
    Punch();
}

void DragonShootRunning::PreparePunch() {
    m_CurrentState = State::Prepare;
    isPunching = false;
    if (m_Boss.m_RigidBody && !m_Boss.m_RigidBody->IsStatic()) m_Boss.m_RigidBody->SetVelocity({0, 0});
    CallIfSet(OnStartPunch);
}

void DragonShootRunning::Punch() {
    BeginRush();
    // The old track and pose are cleared first and the mix is 0, so the run starts without
    // blending from, or keeping bones bent by, the last animation. If the rig lacks the animation,
    // the boss stays in its setup pose and the run goes on all the same.
    m_SkeletonAnimation->ClearTrack(0);
    m_SkeletonAnimation->SetToSetupPose();
    if (m_SkeletonAnimation->HasAnimation(animationName)) m_SkeletonAnimation->Set(0, animationName, true).SetMix(0);
    CallIfSet(OnPunch);
}

void DragonShootRunning::EndPunch() {
    if (!IS_ACTIVE) return;
    BeginRecovery();
    // OnEndPunch is raised before EndSkill, while the run is still the one being ended. Its
    // listeners therefore act before the boss can choose what comes next.
    CallIfSet(OnEndPunch);
    EndSkill();
}

void DragonShootRunning::EndSkill() {
    if (!IS_ACTIVE) return;
    // Touch and marks are put back here and not in EndPunch, so a run cut short by a direct call
    // to EndSkill is tidied up as well.
    RestoreTouch();
    HideMarks();
    BossBehavior::EndSkill();
}

DragonBoss::DragonBoss() {
    m_FirePointName = "hand_l";
}

// A ring of two turned by -90 degrees from the way to the target: one out of each flank.
void DragonBoss::SpawnSideBullets() {
    // The burst takes the gun by dereference, so without one no routine is started.
    if (!m_CurGun) return;
    StartRoutine(
        IBurst({.gun = *m_CurGun,
                .aim = BossBurst::Aim::Facing,
                .turn = -90,
                .count = 2,
                .instant = true,
                .bullet = &m_PrefabBullet,
                .fire = Bind(this, [this](Vec2 from, Vec2 direction, float) { SpawnBullet(from, direction); })}));
}

WalkingDragon::WalkingDragon() {
    m_Cycle.walkMin = 0.5f;
    m_Cycle.walkMax = 1;
    // Equal bounds make the pause a fixed second. The first walk is not part of the cycle and
    // keeps the 3 s of CycleBoss, so a fight goes 3 s of walk, an attack, 1 s of pause, then 0.5
    // to 1 s of walk.
    m_Cycle.pauseMin = m_Cycle.pauseMax = 1;
}

void WalkingDragon::OnCreate() {
    DragonBoss::OnCreate();
    m_PunchBehavior =
        &AddAttack(std::make_unique<PunchTowardBehavior>(*this, m_PunchAnimationName, m_PunchSpeedModifier));
    m_PunchBehavior->m_PunchTime = 2;
    // This makes the charge the one that obstacles end. Attacks that derived classes add later do
    // not take its place unless they call UseCharge too.
    UseCharge(*m_PunchBehavior);
    // The arguments are a weight of 1 and a limit of 1 s. The charge above has no limit and ends
    // itself.
    m_ShootingBehavior = &AddAttack(std::make_unique<DragonShoot>(*this, m_ShootAnimationName), 1, 1);
    m_ShootingBehavior->OnShootProjectile = Bind(this, [this] { DoAttack(); });
}

void Act3_Dragon1::OnCreate() {
    WalkingDragon::OnCreate();
    // With the charge and the shooting this makes three attacks of weight 1, so each has an equal
    // share. The run is not given to UseCharge, and so walls do not stop it.
    m_ShootAndRunBehavior =
        &AddAttack(std::make_unique<DragonShootRunning>(*this, m_ShootAndRunAnimationName, m_RunSpeedModifier));
    m_ShootAndRunBehavior->OnShoot = Bind(this, &DragonBoss::SpawnSideBullets);
}

void Act8_Dragon3::OnCreate() {
    WalkingDragon::OnCreate();
    // It plays the same animation as the ordinary shooting; only the 1.5 s limit and the callback
    // set the two apart.
    m_MegaShootingBehavior = &AddAttack(std::make_unique<DragonShoot>(*this, m_ShootAnimationName), 1, 1.5f);
    m_MegaShootingBehavior->OnShootProjectile = Bind(this, &Act8_Dragon3::DoMegaBullet);
}

void Act8_Dragon3::LoadWeaponConfig() {
    DragonBoss::LoadWeaponConfig();
    m_MegaBulletConfig = SideGun::Load(m_MegaBulletConfigName);
    m_SplitBulletConfig = SideGun::Load(m_SplitBulletConfigName);
}

void Act8_Dragon3::LoadPrefabs() {
    DragonBoss::LoadPrefabs();
    // The bolts are read from the configurations that LoadWeaponConfig fills, so that method has
    // to run before this one. An empty name leaves its prefab as it was.
    if (!m_MegaBulletConfigName.empty()) m_PrefabMegaBullet = SideGun::BulletOf(m_MegaBulletConfig);
    if (!m_SplitBulletConfigName.empty()) m_PrefabSplitBullet = SideGun::BulletOf(m_SplitBulletConfig);
}

void Act8_Dragon3::DoMegaBullet() {
    // The shot goes through the virtual SpawnMegaBullet, so a derived class can change what is
    // spawned without touching the steps that lead to it.
    Mega().Step(*this, [this](Vec2 from, Vec2 direction) { SpawnMegaBullet(from, direction); });
}

void Act8_Dragon3::SpawnMegaBullet(Vec2 startPos, Vec2 direction) {
    Mega().Fire(*this, startPos, direction);
}

// The mega configuration only chooses the bolt: its damage and speed are those of the boss's own gun.
MegaShot Act8_Dragon3::Mega() const {
    return {.mega = m_PrefabMegaBullet,
            .split = m_PrefabSplitBullet,
            .splitGun = m_SplitBulletConfig,
            .interval = m_SideBulletRange};
}

void Act20_Dragon4::BuildOwnParts(Act20_Dragon4& dragon, const DBEnemyLook& /*row*/) {
    // DeclareRig asks for an area under this same name, so the two must stay in step.
    AddBodyArea(dragon, kBreathArea, DamType::Bullet);
}

void Act20_Dragon4::OnCreate() {
    DragonBoss::OnCreate();
    // These are made with Make and not AddAttack, since this class's table names them directly and
    // never reads m_Cycle.
    m_MoveRandomlyBehavior = &Make<MovingRandomlyBehavior>();
    UseWander(*m_MoveRandomlyBehavior);
    m_ShootAndRunBehavior = &Make<DragonShootRunning>(m_ShootAndRunAnimationName, m_RunSpeedModifier);
    m_ShootAndRunBehavior->OnShoot = Bind(this, &DragonBoss::SpawnSideBullets);
    m_FlameBreathBehavior = &Make<BalrogSlashBehavior>(m_SlashAnimationName, m_SlashStopAimEvent);
}

void Act20_Dragon4::BuildChoices(BossChoices& choices) {
    // The run is missing from the list, so a breath never comes straight after one. Take a hero
    // 1.5 units away as a wander ends: 2.25 is within 4, so the breath comes, then the run, then
    // the last row's 1 s pause. With the hero 3 units away the wander leads straight to the run.
    AddCloseBlow(choices, *m_FlameBreathBehavior, m_CheckDistance, {m_IdleBehavior, m_MoveRandomlyBehavior});
    choices.After(*m_IdleBehavior, {BossChoices::Limited(*m_MoveRandomlyBehavior, 2, 2.5f)})
        .After(*m_MoveRandomlyBehavior, {BossChoices::Unlimited(*m_ShootAndRunBehavior)})
        .After(*m_FlameBreathBehavior, {BossChoices::Unlimited(*m_ShootAndRunBehavior)})
        .Otherwise({BossChoices::Limited(*m_IdleBehavior, 1)});
}

void Act20_Dragon4::StartFirst() {
    // The inherited opening would start the plain walk, which this boss's table never chooses.
    SwitchBehavior(*m_MoveRandomlyBehavior, true, 3);
}

// Every frame, whatever the enemy's own interval between searches.
void Act20_Dragon4::UpdateFindTargetAttack(bool /*force*/) {
    if (IsDying() || !IS_ALIVE || OnFreezing || IS_SLEEPING) return;
    if (m_ZombieData->m_EnemyMoveType == EnemyMoveType::Dive) return;
    DoFindTargetAttack();
    // The search may leave no target; enemyDirection then keeps its last value and the boss does
    // not turn.
    if (!m_TargetAttack) return;
    enemyDirection = Normalized(m_TargetAttack->Position() - Position());
    if (m_ZombieData->m_EnemyMoveType != EnemyMoveType::Chase) return;
    // A target straight above or below, with x at 0, counts as left.
    const MoveDirect facing = enemyDirection.x > 0 ? MoveDirect::Right : MoveDirect::Left;
    if (facing != m_TowardDirect) SetDirectToward(facing);
}

void Act20_Dragon4::DeclareRig(RigNeeds& needs) const {
    DragonBoss::DeclareRig(needs);
    needs.Area(kBreathArea, m_SlashAnimationName);
}

GV_BOSS_CLASS(Act3_Dragon1);
GV_BOSS_CLASS(Act8_Dragon3);
GV_BOSS_CLASS(Act20_Dragon4);
