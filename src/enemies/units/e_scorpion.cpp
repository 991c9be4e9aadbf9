/*
 * Makes the scorpion's shot. The blob and cloud prefabs are found and pooled once, then each shot
 * spawns one blob, aims it at the target and hands it the cloud prefab. The attack closes in the
 * same call, with no wait between bullets.
 */
#include "enemies/units/e_scorpion.h"

#include "enemies/traps/e_poisonous_smoke.h"
#include "enemies/units/enemy_classes.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/core/random.h"
#include "rules/field/run_field.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

constexpr int kBlobPool = 5;

void BuildScorpionParts(Act20_Scorpio2& scorpion, const DBEnemyLook&) {
    scorpion.m_BulletSpawnOnDie = true;  // a poison kind leaves its cloud
}

}  // namespace

void Act20_Scorpio2::LoadPrefabs() {
    E_PoisonSpineType::LoadPrefabs();
    // Each prefab is looked up only while its field is empty, so a repeated call does not ask for
    // another pool.
    if (!m_BulletPoisonRemains) {
        m_BulletPoisonRemains = Prefab<E_PoisonousSmoke>::Find(EyebatPoisonBullet::kRemainsPath);
        GamePrefabManager::CreateRecyleBin(m_BulletPoisonRemains, kBlobPool);
    }
    if (!m_ScorpioPoisonBullet) {
        m_ScorpioPoisonBullet = Prefab<EyebatPoisonBullet>::Find(EyebatPoisonBullet::kScorpio2Path);
        GamePrefabManager::CreateRecyleBin(m_ScorpioPoisonBullet, kBlobPool);
    }
}

// One blob a shot; the attack is over once it is spat.
Routine Act20_Scorpio2::ISpawnBullet() {
    SubControlBeforeShoot();
    SpawnBullet(GetFirePoint(), {0, 0});
    SubControlAfterShoot();
    // Without this m_Attacking would stay set and AIUpdateAttack would never start another shot.
    OnAttackFinish();
    co_return;
}

void Act20_Scorpio2::SpawnBullet(Vec2 startPos, Vec2 /*direction*/) {
    if (!m_ScorpioPoisonBullet) return;
    // When the target is gone, the blob goes to the place last saved by GetLastAimPos.
    const Vec2 target = m_TargetAttack ? m_TargetAttack->Position() : m_LastAimPos;
    // From (1, 1) to a target at (4, 5) the offset is (3, 4), which normalizes to (0.6, 0.8), so
    // distance does not affect the speed.
    const Vec2 direction = Normalized(target - startPos);
    const float speed = Random::Range(m_BulletMinSpeed, m_BulletMaxSpeed);
    const Ref<EyebatPoisonBullet> blob = m_ScorpioPoisonBullet.Spawn(startPos, 0, &RunField::EnemyBullets());
    if (!blob) return;
    blob->m_Owner = *this;
    blob->m_BulletPoison = m_BulletPoisonRemains;
    blob->StartMove(direction, speed);
}

GV_ENEMY_CLASS(Act20_Scorpio2, BuildScorpionParts);
