#include "enemies/bosses/troll_bosses.h"

#include "app/pools/game_prefab_manager.h"
#include "enemies/boss_attacks/troll_ground_shockwave.h"
#include "enemies/bosses/punch_toward_behaviors.h"
#include "enemies/bosses/troll_shockwave_attack_behavior.h"
#include "enemies/traps/e_poisonous_smoke.h"
#include "enemies/units/enemy_classes.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/async/waits.h"
#include "run/core/in_game_manager.h"

namespace {

constexpr int kRingBullets = 8;
constexpr int kTrailPool = 50;

}  // namespace

TrollBoss::TrollBoss() {
    m_FirePointName = "forearm_r";
}

void TrollBoss::OnCreate() {
    CycleBoss::OnCreate();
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
    m_TrollGroundAttack->isDoLastHit = false;
}

void Act1_Troll1::OnCreate() {
    TrollBoss::OnCreate();
    m_TrollGroundAttack->OnLastShoot = Bind(this, &Act1_Troll1::DoLastAttack);
}

void Act1_Troll1::LoadPrefabs() {
    TrollBoss::LoadPrefabs();
    if (m_ShockwaveTrailAttack) GamePrefabManager::CreateRecyleBin(m_ShockwaveTrailAttack, kTrailPool);
}

// Every volley of this troll runs along the ground, leaving its trail behind when the gun's bullet is a shock wave.
void Act1_Troll1::SpawnBullet(Vec2 startPos, Vec2 direction) {
    const Ref<E_BulletController> bullet = m_PrefabBullet.Spawn(startPos, 0, &InGameManager::GetEnemyBulletParent());
    if (!bullet) return;
    bullet->SetData(*m_ZombieData, *m_CurGun, *this);
    if (auto* wave = dynamic_cast<TrollGroundShockwave*>(bullet.Get())) {
        // A troll laid out with no trail of its own leaves the run's shock-wave trail.
        const Prefab<>& trail =
            m_ShockwaveTrailAttack ? m_ShockwaveTrailAttack : GamePrefabManager::getInstance().m_ShockwaveTrail;
        wave->m_ShockwaveAttack = trail.As<E_PoisonousSmoke>();
    }
    bullet->RemoveCallback();
    bullet->StartMove(direction);
}

void Act1_Troll1::DoLastAttack() {
    if (m_Attacking || !m_CanShoot) return;
    m_Attacking = true;
    RestartRoutine(m_LastAttackRoutine, ILastAttack());
}

Routine Act1_Troll1::ILastAttack() {
    if (m_CurGun && m_CurGun->m_Phase1 > 0) {
        for (float aimed = 0; aimed <= m_CurGun->m_Phase1; aimed += Time::FixedDelta()) {
            UpdateAiming();
            co_await PhysicsStep();
        }
    } else {
        UpdateAiming();
    }
    GetLastAimPos();
    if (!m_CurGun) {
        OnAttackFinish();
        co_return;
    }
    // Eight a batch whatever the gun says, 45 degrees apart from the way to the target.
    RestartRoutine(
        m_ShootRoutine,
        IBurst({.gun = *m_CurGun,
                .aim = BossBurst::Aim::Facing,
                .count = kRingBullets,
                .ready = static_cast<bool>(m_PrefabBullet),
                .fire = Bind(this, [this](Vec2 from, Vec2 direction, float) { SpawnBullet(from, direction); })}));
}

GV_BOSS_CLASS(Act1_Troll1);
GV_BOSS_CLASS(Act18_Troll6);
