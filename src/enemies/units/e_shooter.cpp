/*
 * Turns a cooldown into volleys. AIUpdateAttack counts the time, DoAttack marks the attack and
 * aims, at once or through a warm-up routine, and ISpawnBullet fires the bullets over as many
 * frames as the gun asks, then closes the attack through OnAttackFinish. m_Attacking spans the
 * whole attack and blocks the next one, while m_IsShooting covers only the volley. Death takes a
 * side path through FireOnDie, which fires a last volley or, for the poison kind, leaves a cloud.
 */
#include "enemies/units/e_shooter.h"

#include "data/catalogue/packaged_models.h"
#include "enemies/projectiles/e_bullet_controller.h"
#include "enemies/projectiles/fire_pattern.h"
#include "enemies/traps/e_poisonous_smoke.h"
#include "enemies/units/enemy_classes.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "rules/field/run_field.h"
#include "rules/pools/game_prefab_manager.h"

void E_Shooter::OnCreate() {
    E_Mover::OnCreate();
    if (!m_PrefabBullet) LoadPrefabs();
}

void E_Shooter::LoadPrefabs() {
    // The gun comes first, because LoadBulletPrefab chooses the prefab by m_CurGun.
    LoadWeaponConfig();
    E_Mover::LoadPrefabs();
    LoadBulletPrefab();
}

void E_Shooter::LoadBulletPrefab() {
    // A gun without a name code leaves the present prefab as it is.
    if (m_CurGun && !m_CurGun->m_NameCode.empty())
        m_PrefabBullet = GamePrefabManager::getInstance().GetPrefabEnemyBullet(*m_CurGun).As<E_BulletController>();
}

void E_Shooter::LoadWeaponConfig() {
    const Shared<EnemyGunModel>& own = m_ZombieData->m_Gun;
    if (!own) return;
    m_CurGun = nullptr;
    if (!own->m_NameCode.empty()) {
        m_CurGun = GameUtils::LoadEnemyGunModel(own->m_NameCode);
        if (!m_CurGun) Log::Info("Load Weapon fail: {}", own->m_NameCode);
    }
    // A gun with no name code, or one whose code finds nothing, falls back on a clone of the
    // enemy's own.
    if (!m_CurGun) m_CurGun = own->Clone();
    // The chosen gun is written back, so m_ZombieData and m_CurGun share one object and a change
    // through either shows in both.
    m_ZombieData->m_Gun = m_CurGun;
}

void E_Shooter::SetConfig(const ZombieModel& data) {
    E_Mover::SetConfig(data);
    // New data may carry another gun, so the gun and then its bullet are loaded again.
    LoadWeaponConfig();
    LoadBulletPrefab();
}

void E_Shooter::StopShooting() {
    StopRoutine(m_ScheduleRoutine);
    StopRoutine(m_ShootRoutine);
}

void E_Shooter::ResetData() {
    OnAttackFinish();
    // A warm-up or volley still waiting would otherwise resume after the reset and fire.
    StopShooting();
    if (m_RigidBody && !m_RigidBody->IsStatic()) m_RigidBody->Stop();
    // OnAttackFinish passes over an enemy that is dead and dying, and a flag left set would make
    // DoKnockBack ignore pushes.
    m_IsShooting = false;
    E_Mover::ResetData();
    enemyDirection = {0, 0};
    CancelInvoke("OnAttackFinish");
}

void E_Shooter::UpdateAI() {
    AIUpdateTargetAttack(false);
    AIUpdateAttack();
}

void E_Shooter::UpdateAIMoving() {
    if (RunField::IsPerkPopupShowing()) return;
    AIUpdateMove();
}

void E_Shooter::AIUpdateAttack() {
    if (IsDying() || !IS_ALIVE || !CheckCanMove() || IS_SLEEPING || !m_BulletSpawnWhenAlive ||
        m_ZombieData->m_CoolDownATK <= 0)
        return;
    deltaTimeAttack += Time::Delta();
    if (deltaTimeAttack >= m_ZombieData->m_CoolDownATK && !m_Attacking) DoAttack();
}

void E_Shooter::DoAttack() {
    // This turns the enemy to its target and restarts the cooldown count, even when m_CanShoot
    // then holds the shot back.
    EnemyController::DoAttack();
    if (m_Attacking || !m_CanShoot) return;
    m_Attacking = true;
    if (m_CurGun && m_CurGun->m_Phase1 > 0) {
        RestartRoutine(m_ScheduleRoutine, IScheduleFire());
    } else {
        ScheduleFire();
    }
}

Routine E_Shooter::IScheduleFire() {
    const float warmUp = m_CurGun->m_Phase1;
    // The end is included: a warm-up of 0.5 s with steps of 0.25 s aims at 0, 0.25 and 0.5, so it
    // waits three steps, not two.
    for (float elapsed = 0; elapsed <= warmUp; elapsed += Time::FixedDelta()) {
        UpdateAiming();
        co_await PhysicsStep();
    }
    // The target's place is saved when the warm-up ends, not when the attack began.
    GetLastAimPos();
    RestartRoutine(m_ShootRoutine, ISpawnBullet());
}

void E_Shooter::ScheduleFire() {
    UpdateAiming();
    GetLastAimPos();
    RestartRoutine(m_ShootRoutine, ISpawnBullet());
}

// Gives the angle in radians, while the gun's default angle is kept in degrees. A target straight
// above the fire point gives a quarter turn, about 1.57. The caller must have checked that there
// is a gun.
float E_Shooter::AimAngle(Vec2 firePoint) const {
    if (m_CurGun->m_AimAtPlayer && m_TargetAttack) {
        const Vec2 to = m_TargetAttack->Position() - firePoint;
        return std::atan2(to.y, to.x);
    }
    return m_CurGun->m_DefaultAimAngle * kDegToRad;
}

// A volley that cannot be fired still finishes its attack, so that the shooter is never left marked as attacking.
Routine E_Shooter::ISpawnBullet() {
    if (!m_CurGun || m_CurGun->m_BulletsPerShot <= 0) {
        OnAttackFinish();
        co_return;
    }
    // The copy keeps the count, angles and delays steady through the waits, even if m_CurGun is
    // replaced meanwhile. SpawnBullet still reads m_CurGun itself.
    const EnemyGunModel gun = *m_CurGun;
    const int count = gun.m_BulletsPerShot;
    m_IsShooting = true;
    SubControlBeforeShoot();
    if (!m_PrefabBullet) {
        // The default template fires from the next volley on.
        if (DefaultBulletPrefab) m_PrefabBullet = DefaultBulletPrefab;
        OnAttackFinish();
        co_return;
    }
    float aim = AimAngle(GetFirePoint());
    int batch = 0;
    // The count is tested after each batch, so a batch count of 0 or 1 fires once, and 3 fires
    // three times.
    do {
        while (OnFreezing) co_await NextFrame();
        // Without this flag every batch keeps the aim taken before the first one; with it, a gun
        // that aims at its target takes a new angle for each batch.
        if (m_AimOnFire) {
            UpdateAiming();
            if (gun.m_AimAtPlayer) aim = AimAngle(GetFirePoint());
        }
        const FirePattern pattern =
            FirePattern::Of(aim, count, gun.m_BulletDeltaAngle, gun.m_FireType == FireType::RoundShoot);
        for (int i = 0; i < count; ++i) {
            // A bullet whose turn comes during a freeze is skipped, not put off: each frozen frame
            // uses up one index. Frozen for two frames from index 1 of 5, the batch fires 0, 3 and
            // 4.
            if (OnFreezing) {
                co_await NextFrame();
                continue;
            }
            SpawnBullet(GetFirePoint(), pattern.Direction(i));
            // With no delay the whole batch leaves in one frame.
            if (gun.m_BulletDeltaTime > 0) co_await Seconds(gun.m_BulletDeltaTime);
        }
        // The delay follows the last batch too: three batches with 0.5 s add 1.5 s before the
        // attack is over.
        if (gun.m_BatchDelay > 0) co_await Seconds(gun.m_BatchDelay);
    } while (++batch < gun.m_BatchCount);
    SubControlAfterShoot();
    OnAttackFinish();
}

void E_Shooter::SpawnBullet(Vec2 startPos, Vec2 direction) {
    const Ref<E_BulletController> bullet = m_PrefabBullet.Spawn(startPos, 0, &RunField::EnemyBullets());
    if (!bullet) return;
    bullet->SetData(*m_ZombieData, *m_CurGun, *this);
    bullet->RemoveCallback();
    // Only a homing bullet is given the target's node; the others get a direction alone.
    if (m_CurGun->m_Homing && m_TargetAttack) {
        bullet->StartMove(direction, Ref<Node>(m_TargetAttack->GetNode()));
    } else {
        bullet->StartMove(direction);
    }
}

void E_Shooter::SpawnBullet(Vec2 startPos, Vec2 targetVector, int /*number*/) {
    const Ref<E_BulletController> bullet = m_PrefabBullet.Spawn(startPos, 0, &RunField::EnemyBullets());
    if (!bullet) return;
    bullet->SetData(*m_ZombieData, *m_CurGun, *this);
    bullet->RemoveCallback();
    const Ref<Node> target = m_TargetAttack ? Ref<Node>(m_TargetAttack->GetNode()) : Ref<Node>();
    if (m_CurGun->m_FireType == FireType::SpreadShoot) {
        if (m_CurGun->m_Homing) {
            // Homing is tested first, so a homing gun's acceleration does not change how its
            // bullet is started here.
            bullet->StartMove(targetVector, target);
        } else if (m_CurGun->m_BulletAccelerate > 1 && m_CurGun->m_BulletDeltaAngle > 0) {
            bullet->StartMove(targetVector, target, true, false);
        } else {
            bullet->StartMove(targetVector, m_LastAimPos);
        }
    } else {
        // A bullet that nothing would start goes straight back.
        Pool::Despawn(bullet->GetNode());
    }
    KnockBack(startPos, targetVector);
}

void E_Shooter::UpdateAiming() {
    // Asleep, blinded or dead, it keeps its earlier aim.
    if (IS_SLEEPING || IS_BLINDING || !IS_ALIVE) return;
    ForceAiming();
}

void E_Shooter::ForceAiming() {
    m_CurAimTarget = m_CorrectAim && m_TargetAttack ? Ref<Node>(m_TargetAttack->GetNode()) : m_DefaultAimTarget;
    // With neither a target nor a default to aim at, m_AimPosition keeps its last value.
    if (m_CurAimTarget) m_AimPosition = m_CurAimTarget->Position();
}

void E_Shooter::GetLastAimPos() {
    if (m_TargetAttack) m_LastAimPos = m_TargetAttack->Position();
}

Vec2 E_Shooter::GetFirePoint() const {
    if (m_CustomFirePoint) return m_CustomFirePoint->Position();
    if (m_HitBox) return m_HitBox->Position();
    return Position();
}

void E_Shooter::OnAttackFinish() {
    if (!IS_ALIVE && IsDying()) return;
    CancelInvoke("OnAttackFinish");
    m_CurrentState = ZombieState::None;
    m_Attacking = false;
    m_IsShooting = false;
}

void E_Shooter::KnockBack(Vec2 startPos, Vec2 targetVector) {
    if (m_RigidBody && m_CurGun)
        m_RigidBody->AddForce(Normalized(startPos - targetVector) * (m_CurGun->m_KnockBack * 10));
}

void E_Shooter::DoKnockBack(float knockBackForce, Vec2 direct) {
    // A shooter cannot be pushed in the middle of a volley.
    if (m_IsShooting) return;
    E_Mover::DoKnockBack(knockBackForce, direct);
}

void E_Shooter::DoDie(float dam, DamType damType, bool animDie) {
    // Tested first, so that an enemy already dead does not fire its last volley again.
    if (!IS_ALIVE) return;
    if (m_BulletSpawnOnDie) FireOnDie();
    StopShooting();
    E_Mover::DoDie(dam, damType, animDie);
}

void E_Shooter::Expire(bool animDie) {
    if (!IS_ALIVE) return;
    if (m_BulletSpawnOnDie) FireOnDie();
    E_Mover::Expire(animDie);
}

void E_Shooter::FireOnDie() {
    // ForceAiming is called directly because UpdateAiming would refuse for an enemy killed asleep
    // or blinded.
    ForceAiming();
    GetLastAimPos();
    // Started outside m_ShootRoutine, so the StopShooting that follows in DoDie does not cut the
    // last volley short.
    StartRoutine(ISpawnBullet());
}

void E_Shooter::SpawnControl(int index, int /*total*/) {
    // Even indices turn round and odd ones keep their heading: of two enemies both heading (1, 0),
    // index 0 goes left and index 1 goes right.
    if (index % 2 == 0) enemyDirection = -enemyDirection;
    SetDirectToward(enemyDirection.x > 0 ? MoveDirect::Right : MoveDirect::Left);
    // The old motion is stopped before AIUpdateMove, which may set the new velocity; stopping
    // afterwards would wipe it out.
    if (m_RigidBody) m_RigidBody->Stop();
    IS_MOVING = false;
    AIUpdateMove();
    if (m_RigidBody) m_RigidBody->SetSimulated(true);
}

void E_PoisonType::FireOnDie() {
    // The base version is not called, so no bullets are fired.
    LeavePoisonCloud(*this, m_PoisonLifetime);
}

void E_PoisonType::LeavePoisonCloud(EnemyController& enemy, float lifetime) {
    const GamePrefabManager& prefabs = GamePrefabManager::getInstance();
    const bool big = enemy.m_ZombieData->m_EnemyRank != EnemyRank::Mob;
    const Prefab<E_PoisonousSmoke> cloud =
        (big ? prefabs.e_PoisonousSmokeBigPrefab : prefabs.e_PoisonousSmokePrefab).As<E_PoisonousSmoke>();
    // With no prefab, or when the spawn gives nothing, the enemy dies without a cloud.
    if (!cloud) return;
    const Ref<E_PoisonousSmoke> smoke = cloud.Spawn(enemy.Position(), 0, &RunField::EnemyEffects());
    if (!smoke) return;
    smoke->m_Dam = enemy.m_ZombieData->m_DamMelee;
    smoke->StartPoison(lifetime, 1);
}

GV_ENEMY_CLASS(E_Shooter);
GV_ENEMY_CLASS(E_PoisonType);
