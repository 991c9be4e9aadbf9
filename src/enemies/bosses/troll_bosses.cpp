/*
 * Sets up the trolls' charge and ground slam, and turns the slam's shots into bullets.
 * TrollBoss::OnCreate builds both behaviours and binds the ordinary slams to DoAttack; the derived
 * trolls call it first and then adjust the behaviour it made. Act1_Troll1 also answers the last
 * slam with a ring, whose bullets pass through its SpawnBullet into SpawnShockwave.
 */
#include "enemies/bosses/troll_bosses.h"

#include "enemies/boss_attacks/troll_ground_shockwave.h"
#include "enemies/bosses/punch_toward_behaviors.h"
#include "enemies/bosses/troll_shockwave_attack_behavior.h"
#include "enemies/traps/e_poisonous_smoke.h"
#include "enemies/units/enemy_classes.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/async/waits.h"
#include "rules/field/run_field.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

constexpr int kRingBullets = 8;
constexpr int kShockwaveTrailPool = 50;

}  // namespace

TrollBoss::TrollBoss() {
    m_FirePointName = "forearm_r";
}

void TrollBoss::OnCreate() {
    CycleBoss::OnCreate();
    // AddAttack takes ownership of the behaviour, and the member is just a plain pointer to it. It
    // is null until this runs, so subclasses may use it only after the base OnCreate.
    m_PunchBehavior =
        &AddAttack(std::make_unique<PunchTowardBehavior>(*this, m_PunchAnimationName, m_PunchSpeedModifier));
    m_PunchBehavior->m_PunchTime = m_PunchTime;
    UseCharge(*m_PunchBehavior);
    m_TrollGroundAttack =
        &AddAttack(std::make_unique<TrollShockwaveAttackBehavior>(*this, m_ShootAnimationName, m_ShootEventname));
    m_TrollGroundAttack->OnShootProjectile = Bind(this, [this] { DoAttack(); });
}

void Act18_Troll6::OnCreate() {
    TrollBoss::OnCreate();
    // The flag defaults to true, so without this line a half-speed slam would follow the two
    // ordinary ones.
    m_TrollGroundAttack->isDoLastHit = false;
}

void Act1_Troll1::OnCreate() {
    TrollBoss::OnCreate();
    m_TrollGroundAttack->OnLastShoot = Bind(this, &Act1_Troll1::DoLastAttack);
}

void Act1_Troll1::LoadPrefabs() {
    TrollBoss::LoadPrefabs();
    // Only a trail of its own gets a pool here; with none set, SpawnShockwave falls back on the
    // shared trail.
    if (m_ShockwaveTrailAttack) GamePrefabManager::CreateRecyleBin(m_ShockwaveTrailAttack, kShockwaveTrailPool);
}

// Every volley of this troll runs along the ground, leaving its trail behind when the gun's bullet is a shock wave.
void Act1_Troll1::SpawnBullet(Vec2 startPos, Vec2 direction) {
    SpawnShockwave(*this, m_ShockwaveTrailAttack, startPos, direction);
}

// Eight a batch whatever the gun says, 45 degrees apart from the way to the target.
void Act1_Troll1::DoLastAttack() {
    // The burst takes the gun by dereferencing it, so a troll without one sends no ring.
    if (!m_CurGun) return;
    StartAimedBurst({.gun = *m_CurGun,
                     .aim = BossBurst::Aim::Facing,
                     .count = kRingBullets,
                     .thawFirst = true,
                     .bullet = &m_PrefabBullet,
                     .fire = Bind(this, [this](Vec2 from, Vec2 direction, float) { SpawnBullet(from, direction); })});
}

void SpawnShockwave(E_Shooter& boss, const Prefab<>& trail, Vec2 startPos, Vec2 direction, float speedFactor) {
    if (!boss.m_PrefabBullet || !boss.m_CurGun) return;
    const Ref<E_BulletController> bullet = boss.m_PrefabBullet.Spawn(startPos, 0, &RunField::EnemyBullets());
    if (!bullet) return;
    bullet->SetData(*boss.m_ZombieData, *boss.m_CurGun, boss);
    // Scaling comes after SetData so that it acts on the speed this shot was given: a factor of
    // 0.5 turns 6 into 3. It changes this bullet's data and not the gun.
    if (speedFactor != 1) bullet->m_BulletData.m_BulletSpeed *= speedFactor;
    // The cast gives null for other kinds of bullet, which then skip the trail.
    if (auto* wave = dynamic_cast<TrollGroundShockwave*>(bullet.Get())) {
        // A troll laid out with no trail of its own leaves the run's shock-wave trail.
        const Prefab<>& laid = trail ? trail : GamePrefabManager::getInstance().m_ShockwaveTrail;
        wave->m_ShockwaveAttack = laid.As<E_PoisonousSmoke>();
    }
    bullet->RemoveCallback();
    // Movement starts last, once data, speed and trail are in place.
    bullet->StartMove(direction);
}

GV_BOSS_CLASS(Act1_Troll1);
GV_BOSS_CLASS(Act18_Troll6);
