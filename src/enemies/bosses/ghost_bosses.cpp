/*
 * Drives three ghost bosses. The two roaming ones alternate between a roam, in which Update fires
 * the ordinary gun, and one attack that uses m_NonHomingBullets, a changed copy of the gun made in
 * LoadWeaponConfig. RoamThen builds that alternation and isFreeMoving carries its state, so each
 * switch must go through Roam. The third ghost has a cycle of its own, in which the walk to the
 * middle leads into the poison rain.
 */
#include "enemies/bosses/ghost_bosses.h"

#include "enemies/bosses/boss_arena.h"
#include "enemies/bosses/ghost_behaviors.h"
#include "enemies/bosses/moving_behaviors.h"
#include "enemies/bosses/punch_toward_behaviors.h"
#include "enemies/projectiles/e_bullet_controller.h"
#include "enemies/units/enemy_classes.h"
#include "engine/animation/rig.h"
#include "engine/async/waits.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "rules/field/run_field.h"

void RoamingGhost::Update() {
    CycleBoss::Update();
    // The cooldown ticks only while the ghost roams, since the flag is tested first. The call
    // names E_Shooter, so it runs that class's attack directly and passes over overrides further
    // down.
    if (isFreeMoving && TickGunCooldown()) E_Shooter::DoAttack();
}

// "run" in place of "idle", whatever the state was.
void RoamingGhost::DoIdle(bool /*isForce*/) {
    // A dying ghost must not be put back into its running loop.
    if (IsDying()) return;
    // The body is put back into the simulation first, in case an earlier state took it out.
    if (m_RigidBody && !m_RigidBody->IsSimulated()) m_RigidBody->SetSimulated(true);
    if (m_SkeletonAnim) {
        m_SkeletonAnim->ClearTracks();
        PlayBody(0, "run", true);
    }
    IS_MOVING = false;
    m_CurrentState = ZombieState::Idle;
    if (m_RigidBody && !m_RigidBody->IsStatic()) m_RigidBody->SetVelocity({0, 0});
}

void RoamingGhost::LoadWeaponConfig() {
    CycleBoss::LoadWeaponConfig();
    // The copy is made once, after the base has loaded the gun. The speed settings that NonHoming
    // reads must hold their values by now, and later changes to m_CurGun do not reach it.
    if (m_CurGun) m_NonHomingBullets = NonHoming(*m_CurGun);
}

void RoamingGhost::Roam(bool on) {
    isFreeMoving = on;
    // Each roam starts its attack timer afresh, so nothing left over from the roam before carries
    // into it.
    if (on) deltaTimeAttack = 0;
}

void RoamingGhost::FireRing(int count) {
    // The burst works out the start and direction of each bullet, and the callback sends them
    // through SpawnNonHomingBullet, so the ring carries the changed gun and not m_CurGun.
    StartRoutine(IBurst(
        {.gun = m_NonHomingBullets,
         .aim = BossBurst::Aim::Facing,
         .count = count,
         .instant = true,
         .bullet = &m_PrefabBullet,
         .fire = Bind(this, [this](Vec2 from, Vec2 direction, float) { SpawnNonHomingBullet(from, direction); })}));
}

void RoamingGhost::RoamThen(BossChoices& choices, BossBehavior& attack, float roamMin, float roamMax) {
    // The attack has no time limit, so it must end its own skill or the ghost stays in it.
    // Whatever is not a roam falls to Otherwise, which turns the gun on again.
    choices.After(*m_MovingBehavior, {BossChoices::Unlimited(attack, 1, Bind(this, [this] { Roam(false); }))})
        .Otherwise({BossChoices::Limited(*m_MovingBehavior, roamMin, roamMax, 1, Bind(this, [this] { Roam(true); }))});
}

void RoamingGhost::StartFirst() {
    // The first roam is not taken from the choices, so the action that would turn the gun on does
    // not run and is done by hand. Its 3 to 8 s apply to both ghosts, whatever range they give
    // RoamThen.
    Roam(true);
    SwitchBehavior(*m_MovingBehavior, true, Random::Range(3.0f, 8.0f));
}

void RoamingGhost::SpawnNonHomingBullet(Vec2 startPos, Vec2 direction) {
    if (!m_PrefabBullet) return;
    const Ref<E_BulletController> bullet = m_PrefabBullet.Spawn(startPos, 0, &RunField::EnemyBullets());
    if (!bullet) return;
    // Data and callbacks are settled before StartMove sets the bullet going. It is given a
    // direction and no target.
    bullet->SetData(*m_ZombieData, m_NonHomingBullets, *this);
    bullet->RemoveCallback();
    bullet->StartMove(direction);
}

void Act2_Ghost3::OnCreate() {
    RoamingGhost::OnCreate();
    m_FreeShootBehavior = &Make<GhostCircularShoot>();
    m_FreeShootBehavior->waitAfterDoneShooting = true;
    m_FreeShootBehavior->OnShootProjectile = Bind(this, &Act2_Ghost3::DoAttackRandom);
}

EnemyGunModel Act2_Ghost3::NonHoming(const EnemyGunModel& gun) const {
    EnemyGunModel copy = gun;
    copy.m_Homing = false;
    // The speed is replaced outright, so the spray flies at m_FreeShootBulletSpeed however fast
    // the gun's own bullets are.
    copy.m_BulletSpeed = m_FreeShootBulletSpeed;
    return copy;
}

void Act2_Ghost3::BuildChoices(BossChoices& choices) {
    RoamThen(choices, *m_FreeShootBehavior, 5, 8);
}

void Act2_Ghost3::DeclareRig(RigNeeds& needs) const {
    RoamingGhost::DeclareRig(needs);
    needs.Play("attack");
}

// It swells and shakes for as long as the spray goes.
void Act2_Ghost3::DoAttackRandom() {
    PlayBody(0, "attack", true);
    // A gun with a first phase delays the spray by that many seconds; the animation is already
    // playing meanwhile.
    if (m_CurGun && m_CurGun->m_Phase1 > 0) {
        RestartRoutine(m_ScheduleRoutine, IScheduleRandomAttack());
    } else {
        RestartRoutine(m_ShootRoutine, ISpawnRandomBullet());
    }
}

Routine Act2_Ghost3::IScheduleRandomAttack() {
    co_await Seconds(m_CurGun->m_Phase1);
    // The spray runs under m_ShootRoutine whether or not there was a delay, so one handle controls
    // it in both cases.
    RestartRoutine(m_ShootRoutine, ISpawnRandomBullet());
}

void Act2_Ghost3::EndFreeShoot() {
    OnAttackFinish();
    // Ends the skill only if it is still the current one, so a spray that finishes late cannot cut
    // short another behaviour.
    if (m_CurrentSkill.Get() == m_FreeShootBehavior) m_FreeShootBehavior->EndSkill();
}

Routine Act2_Ghost3::ISpawnRandomBullet() {
    // The + 1 lets m_MaxFreeShoot itself be drawn. At 0.2 s a shot, the defaults of 30 to 45 give
    // about 6 to 9 s of spray.
    const int count = Random::Range(m_MinFreeShoot, m_MaxFreeShoot + 1);
    if (count <= 0) {
        EndFreeShoot();
        co_return;
    }
    m_IsShooting = true;
    SubControlBeforeShoot();
    if (!m_PrefabBullet) {
        if (DefaultBulletPrefab) m_PrefabBullet = DefaultBulletPrefab;
        EndFreeShoot();
        co_return;
    }
    if (OnFreezing) co_await NextFrame();
    // Taken once, so the whole spray leaves from one point even if the animation moves the fire
    // point.
    const Vec2 from = GetFirePoint();
    for (int i = 0; i < count; ++i) {
        if (OnFreezing) {
            co_await NextFrame();
            continue;
        }
        SpawnNonHomingBullet(from, Random::Direction());
        if (m_FreeShootDeltaTimeBullet > 0) co_await Seconds(m_FreeShootDeltaTimeBullet);
    }
    // The closing ring finishes the attack, so EndFreeShoot is not called here as it is on the
    // early ways out.
    StartRoutine(ISpawnLastCircle());
}

// The ring in one frame, from the way to the hero.
Routine Act2_Ghost3::ISpawnLastCircle() {
    FireRing(m_CircularShootCount);
    EndFreeShoot();
    co_return;
}

void Act9_Ghost4::OnCreate() {
    RoamingGhost::OnCreate();
    m_DashAndShootBehavior = &Make<GhostShootAndRun>(m_PunchSpeedModifier);
    m_DashAndShootBehavior->OnShoot = Bind(this, &Act9_Ghost4::SpawnSideBullets);
    UseCharge(*m_DashAndShootBehavior);
    // It floats: its dash raises no dust.
    m_DashAndShootBehavior->SetDustPunchAnimation(nullptr);
}

EnemyGunModel Act9_Ghost4::NonHoming(const EnemyGunModel& gun) const {
    EnemyGunModel copy = gun;
    copy.m_Homing = false;
    // Scales the gun's own speed: at 1.25, a gun of speed 4 gives a ring of speed 5.
    copy.m_BulletSpeed *= m_NonHomingBulletModifier;
    return copy;
}

void Act9_Ghost4::BuildChoices(BossChoices& choices) {
    RoamThen(choices, *m_DashAndShootBehavior, 4, 8);
}

// A ring round the way it dashes; a frozen ghost fires none, and the attack waits for it.
void Act9_Ghost4::SpawnSideBullets() {
    if (OnFreezing) {
        m_IsShooting = true;
        return;
    }
    FireRing(m_CircularShootCount);
}

Act28_Ghost7::Act28_Ghost7() {
    m_FirePointName = "forearm_l";
    m_Cycle.pauseMax = 0.5f;
}

void Act28_Ghost7::OnCreate() {
    ArrowRainBoss::OnCreate();
    m_PunchBehavior = &Make<PunchTowardBehavior>(m_PunchAnimationName, m_PunchSpeedModifier);
    m_PunchBehavior->punchDmgModifier = m_PunchDmgModifier;
    m_PunchBehavior->m_PunchTime = m_PunchTime;
    UseCharge(*m_PunchBehavior);
    m_MovingTowardCenterBehavior = &Make<MovingTowardPosBehavior>(m_MovingTowardSpeedMultiplier);
    // The rain reuses the arrow rain's animation name, and m_SpiralSummonTime serves as the time
    // of its chasing stage.
    m_MegaSummon = &Make<GhostMegaSummon>(m_ArrowRainName, m_PoisonLifeTime, m_RandomSummonTime, m_SpiralSummonTime,
                                          m_RandomSpawnMultiplier);
    m_MegaSummon->m_SpawnWarningCD = m_SpawnPoisonCD;
    m_MegaSummon->m_ChaseSpawnCD = m_ChaseSpawnCD;
    AddArrowRain(2);
}

void Act28_Ghost7::BuildChoices(BossChoices& choices) {
    // The destination is read when the choice is taken, not when the list is built, so it picks up
    // the middle that StartFirst has found.
    const auto toCenter = Bind(this, [this] { m_MovingTowardCenterBehavior->destination = m_CenterPos; });
    choices.After(*m_IdleBehavior, {BossChoices::Limited(*m_MovingBehavior, 1, 3)})
        .After(*m_MovingBehavior,
               {BossChoices::Unlimited(*m_PunchBehavior, 2), BossChoices::Unlimited(*m_ArrowRainBehavior, 2),
                BossChoices::Unlimited(*m_MovingTowardCenterBehavior, 2, toCenter)})
        .After(*m_MovingTowardCenterBehavior, {BossChoices::Unlimited(*m_MegaSummon)})
        .Otherwise({BossChoices::Limited(*m_IdleBehavior, 0.2f, 0.5f)});
}

// The middle: of the walls one unit out at the sides and one in at the top and bottom, or of the fence.
void Act28_Ghost7::StartFirst() {
    // Without an arena or a middle, m_CenterPos keeps the value it had, (0, 0) by default.
    if (const std::optional<BossArena> arena = BossArena::Current({-1, 1}))
        if (const std::optional<Vec2> middle = arena->Center()) m_CenterPos = *middle;
    m_MovingTowardCenterBehavior->destination = m_CenterPos;
    // The walk is made current and started directly, with its destination already set. It may last
    // 3 s, and as the poison rain is its only successor, that rain is the ghost's first attack.
    m_CurrentSkill = m_MovingTowardCenterBehavior;
    m_MovingTowardCenterBehavior->StartSkill(true, 3);
}

GV_BOSS_CLASS(Act2_Ghost3);
GV_BOSS_CLASS(Act9_Ghost4);
GV_BOSS_CLASS(Act28_Ghost7);
