/*
 * Runs a boss that goes round from rest to walk to attack, the attack being either ground slams or
 * a summon. OnCreate makes both attacks and hooks the slam's events to the boss: an ordinary slam
 * goes through DoAttack, the last one through DoLastAttack. The shock waves go out through the two
 * SpawnBullet forms, which share one trail template, and the form with a multiplier serves the
 * slower ring.
 */
#include "enemies/bosses/ice_troll_boss.h"

#include "data/modes/mode_row.h"
#include "enemies/bosses/ice_bosses.h"
#include "enemies/bosses/troll_bosses.h"
#include "enemies/bosses/troll_shockwave_attack_behavior.h"
#include "enemies/units/enemy_classes.h"
#include "rules/field/run_field.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

constexpr int kTrailPool = 50;
constexpr int kRingBullets = 8;
// Half the gap between ring bullets: 360 / 8 = 45 degrees, so 22.5. It has to change along with
// kRingBullets.
constexpr float kHalfStep = 22.5f;

}  // namespace

// Points overrule the count: three points with a count of 2 summon three. The base is built before
// summonPoint takes the vector over, so the size is read while the points are still there.
IceTrollSummon::IceTrollSummon(BossController& boss, std::string animationName, std::string animationEvent,
                               EnemyNameCode enemy, int count, std::vector<Vec2> points)
    : AnimatedSummon(boss, enemy, points.empty() ? count : static_cast<int>(points.size()), std::move(animationName),
                     std::move(animationEvent)),
      summonPoint(std::move(points)) {}

void IceTrollSummon::SummonEnemies() {
    if (summonPoint.empty()) {
        SummonCloneBehavior::SummonEnemies();
        return;
    }
    if (!Prepare()) return;
    for (const Vec2 offset : summonPoint) SpawnEnemy(m_Arena.Clamp(m_Boss.Position() + offset));
}

Act38_Ice_Troll4::Act38_Ice_Troll4() {
    m_FirePointName = "forearm_r";
}

void Act38_Ice_Troll4::OnCreate() {
    CycleBoss::OnCreate();
    m_TrollGroundAttack = &Make<TrollShockwaveAttackBehavior>(m_ShootAnimationName, m_ShootEventname);
    m_TrollGroundAttack->OnShootProjectile = Bind(this, [this] { DoAttack(); });
    m_TrollGroundAttack->OnLastShoot = Bind(this, &Act38_Ice_Troll4::DoLastAttack);
    // The summon gets its own copy of the points, so a later change to m_SummonPoint does not
    // reach it.
    m_SummonBehavior = &Own(std::make_unique<IceTrollSummon>(*this, m_SummonAnimationName, m_SummonAnimationEvent,
                                                             m_EnemyToSummon, m_SummonCount, m_SummonPoint));
}

// Both attacks are dereferenced here, so OnCreate must have made them first.
void Act38_Ice_Troll4::BuildChoices(BossChoices& choices) {
    choices.After(*m_IdleBehavior, {BossChoices::Limited(*m_MovingBehavior, 1, 3)})
        .After(*m_MovingBehavior,
               {BossChoices::Unlimited(*m_TrollGroundAttack), BossChoices::Unlimited(*m_SummonBehavior)})
        .Otherwise({BossChoices::Limited(*m_IdleBehavior, 0.2f, 0.8f)});
}

void Act38_Ice_Troll4::LoadPrefabs() {
    CycleBoss::LoadPrefabs();
    if (!m_ShockwaveTrailAttack) m_ShockwaveTrailAttack = Prefab<>::Load(PolarBear1::kIceTrail);
    if (m_ShockwaveTrailAttack) GamePrefabManager::CreateRecyleBin(m_ShockwaveTrailAttack, kTrailPool);
}

void Act38_Ice_Troll4::StartFirst() {
    SwitchBehavior(*m_TrollGroundAttack, true, 3);
}

void Act38_Ice_Troll4::DoDie(float dam, DamType damType, bool animDie) {
    CycleBoss::DoDie(dam, damType, animDie);
    m_SummonBehavior->KillAllSummons();
}

void Act38_Ice_Troll4::SpawnBullet(Vec2 startPos, Vec2 direction) {
    SpawnShockwave(*this, m_ShockwaveTrailAttack, startPos, direction);
}

// The bullet's data already carries the round's speed scale; the slow ring takes it once more in story and challenge.
void Act38_Ice_Troll4::SpawnBullet(Vec2 startPos, Vec2 direction, float speedMultiplier) {
    const RunState& run = RunField::State();
    if (ModeRows::Current().worldTuned) speedMultiplier *= run.GetRoundScales(m_ZombieData->m_EnemyRank).bulletSpeed;
    SpawnShockwave(*this, m_ShockwaveTrailAttack, startPos, direction, speedMultiplier);
}

// A ring of eight along its facing and, in the same frame, a slower one between them.
void Act38_Ice_Troll4::DoLastAttack() {
    if (!m_CurGun) return;
    // A copy, so that the single batch holds for this ring and the boss's own gun keeps its batch
    // count.
    EnemyGunModel once = *m_CurGun;
    once.m_BatchCount = 1;
    StartAimedBurst({.gun = once,
                     .aim = BossBurst::Aim::Facing,
                     .count = kRingBullets,
                     .instant = true,
                     .bullet = &m_PrefabBullet,
                     .fire = Bind(this, [this](Vec2 from, Vec2 direction, float) {
                         SpawnBullet(from, direction);
                         // Runs for each of the eight: waves at 0, 45, 90 degrees get slow ones at
                         // 22.5, 67.5, 112.5, sixteen in all. A multiplier of 0 or less leaves out
                         // the slow ring.
                         if (m_SideShockwaveSpeedMultiplier > 0)
                             SpawnBullet(from, Rotated(direction, kHalfStep), m_SideShockwaveSpeedMultiplier);
                     })});
}

GV_BOSS_CLASS(Act38_Ice_Troll4);
