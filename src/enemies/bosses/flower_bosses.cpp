/*
 * Builds the attack cycles of three flower bosses. OnCreate makes the behaviours and binds their
 * shoot events to DoAttack or DoAttackSide, and BuildChoices says which behaviour may follow
 * which. Side volleys and boomerangs leave through SideGun. The side gun needs its steps in order:
 * LoadWeaponConfig fills m_SideBulletConfig, LoadPrefabs takes the bullet from it, and
 * DoAttackSide fires with both. The flowers that summon also clear their summons in DoDie.
 */
#include "enemies/bosses/flower_bosses.h"

#include "enemies/bosses/moving_behaviors.h"
#include "enemies/bosses/shooting_behaviors.h"
#include "enemies/bosses/side_gun.h"
#include "enemies/bosses/summon_behaviors.h"
#include "enemies/projectiles/e_bullet_controller.h"
#include "enemies/units/enemy_classes.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/core/random.h"
#include "engine/time/time.h"

namespace {

constexpr const char* kFirePoint = "fire_point";

}  // namespace

FlowerBoomerangShoot::FlowerBoomerangShoot(BossController& boss, std::string animation, std::string event, int times)
    : TrollShockwaveAttackBehavior(boss, std::move(animation), std::move(event)) {
    // Both fields are inherited, so they can be set only in the body, once the base constructor
    // has run.
    totalAttackTimes = times;
    isDoLastHit = false;
}

Act5_Flower3::Act5_Flower3() {
    m_FirePointName = kFirePoint;
}

void Act5_Flower3::OnCreate() {
    CycleBoss::OnCreate();
    m_MoveRandomlyBehavior = &Make<MovingRandomlyBehavior>();
    UseWander(*m_MoveRandomlyBehavior);
    m_ShootingBehavior = &Make<FlowerBoomerangShoot>(m_ShootAnimationName, m_ShootEventname, m_ShootTimes);
    m_ShootingBehavior->OnShootProjectile = Bind(this, [this] { DoAttack(); });
    m_SummonCloneBehavior = &Make<SummonCloneBehavior>(m_EnemyToSummon, m_SummonCount);
}

void Act5_Flower3::BuildChoices(BossChoices& choices) {
    // Only the wander has a rule of its own, so a throw or a summon falls to Otherwise and leads
    // back to 1.5 s of wandering; two attacks never follow each other directly.
    choices
        .After(*m_MoveRandomlyBehavior,
               {BossChoices::Limited(*m_SummonCloneBehavior, 1), BossChoices::Unlimited(*m_ShootingBehavior)})
        .Otherwise({BossChoices::Limited(*m_MoveRandomlyBehavior, 1.5f)});
}

void Act5_Flower3::StartFirst() {
    SwitchBehavior(*m_MoveRandomlyBehavior, true, 1.5f);
}

void Act5_Flower3::SpawnBullet(Vec2 startPos, Vec2 direction) {
    // The flag is set on the bullet that was just fired; a shot that yields no bullet is passed
    // over.
    if (const Ref<E_BulletController> bullet =
            SideGun::FireFollowingGun(*this, m_CurGun, m_PrefabBullet, startPos, direction))
        bullet->m_BoomerangBullet = true;
}

void Act5_Flower3::DoDie(float dam, DamType damType, bool animDie) {
    CycleBoss::DoDie(dam, damType, animDie);
    m_SummonCloneBehavior->KillAllSummons();
}

SideVolleyFlower::SideVolleyFlower() {
    m_FirePointName = kFirePoint;
}

void SideVolleyFlower::OnCreate() {
    CycleBoss::OnCreate();
    m_ShootingBehavior = &Make<ShootingBehavior>(m_ShootAnimationName, m_ShootEventname);
    m_ShootingBehavior->OnShootProjectile = Bind(this, [this] { DoAttack(); });
    // Plays the same animation and waits for the same event as the main gun's behaviour. It is a
    // separate object so that it can carry its own shot and be a choice of its own.
    m_SideShootingBehavior = &Make<ShootingBehavior>(m_ShootAnimationName, m_ShootEventname);
    m_SideShootingBehavior->OnShootProjectile = Bind(this, &SideVolleyFlower::DoAttackSide);
}

Action<> SideVolleyFlower::Aim(bool onFire) {
    // Returns an action instead of setting the flag, so m_AimOnFire changes when a choice is taken
    // and not while BuildChoices is listing them.
    return Bind(this, [this, onFire] { m_AimOnFire = onFire; });
}

void SideVolleyFlower::LoadWeaponConfig() {
    CycleBoss::LoadWeaponConfig();
    m_SideBulletConfig = SideGun::Load(m_SideBulletConfigName);
}

void SideVolleyFlower::LoadPrefabs() {
    CycleBoss::LoadPrefabs();
    // A missing config, or one with an empty name code, leaves m_SideBulletPrefab unset.
    if (m_SideBulletConfig && !m_SideBulletConfig->m_NameCode.empty())
        m_SideBulletPrefab = SideGun::BulletOf(m_SideBulletConfig);
}

void SideVolleyFlower::DoAttackSide() {
    SideGun::Volley(*this, m_SideBulletConfig, m_SideBulletPrefab, Bind(this, &SideVolleyFlower::SpawnSideBullet));
}

void SideVolleyFlower::SpawnSideBullet(Vec2 startPos, Vec2 direction) {
    SideGun::FireFollowingGun(*this, m_SideBulletConfig, m_SideBulletPrefab, startPos, direction);
}

Act5_Flower4::Act5_Flower4() {
    m_SideBulletConfigName = "flower4_side";
}

void Act5_Flower4::OnCreate() {
    SideVolleyFlower::OnCreate();
    m_SummonBehavior = &Make<SummonCloneBehavior>(m_EnemyToSummon, m_SummonCount);
}

void Act5_Flower4::BuildChoices(BossChoices& choices) {
    // The loop is rest, walk, one attack, rest: 0.2 to 0.5 s of rest follows whichever attack was
    // picked, then a walk of 0.5 to 1 s.
    choices.After(*m_IdleBehavior, {BossChoices::Limited(*m_MovingBehavior, 0.5f, 1)})
        .After(*m_MovingBehavior, {SideVolley(), BossChoices::Limited(*m_SummonBehavior, 0.3f), MainGun()})
        .Otherwise({BossChoices::Limited(*m_IdleBehavior, 0.2f, 0.5f)});
}

void Act5_Flower4::DoDie(float dam, DamType damType, bool animDie) {
    SideVolleyFlower::DoDie(dam, damType, animDie);
    m_SummonBehavior->KillAllSummons();
}

Act6_Flower5::Act6_Flower5() {
    m_SideBulletConfigName = "flower5_round";
}

void Act6_Flower5::BuildChoices(BossChoices& choices) {
    choices.After(*m_IdleBehavior, {SideVolley(), MainGun()})
        .Otherwise({BossChoices::Limited(*m_IdleBehavior, 0.8f, 1.5f)});
}

void Act6_Flower5::StartFirst() {
    SwitchBehavior(*m_IdleBehavior, true, Random::Range(0.8f, 1.5f));
}

void Act6_Flower5::UpdateFindTargetAttack(bool force) {
    // Leaves before the timer is touched, so time spent frozen or asleep does not count towards
    // the next turn.
    if (IsDying() || !IS_ALIVE || OnFreezing || IS_SLEEPING) return;
    if (!force) {
        // With m_TimeUpdate at 0.5 and frames of 0.25 s, the first frame stops at 0.25 and the
        // second reaches 0.5 and turns. A forced call skips the wait and leaves the count as it
        // is.
        timeUpdateCount += Time::Delta();
        if (timeUpdateCount < m_ZombieData->m_TimeUpdate) return;
        timeUpdateCount = 0;
    }
    if (!m_TargetAttack) return;
    enemyDirection = Normalized(m_TargetAttack->Position() - Position());
    // A target straight above or below gives x = 0 and counts as left.
    const MoveDirect facing = enemyDirection.x > 0 ? MoveDirect::Right : MoveDirect::Left;
    if (facing != m_TowardDirect) SetDirectToward(facing);
}

GV_BOSS_CLASS(Act5_Flower3);
GV_BOSS_CLASS(Act5_Flower4);
GV_BOSS_CLASS(Act6_Flower5);
