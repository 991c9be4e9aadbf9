/*
 * Fires a boss's volley from a BossBurst description, as routines on the boss. StartBurst fires at
 * once, while StartAimedBurst first tracks the target for the gun's m_Phase1; both end in IBurst,
 * which sends out the batches through the burst's fire callback. m_Attacking is raised before
 * either routine starts and keeps a second volley from cutting into the first. Each way out of
 * IBurst calls OnAttackFinish.
 */
#include "enemies/bosses/boss_burst.h"

#include <cmath>
#include <numbers>

#include "enemies/bosses/boss_controller.h"
#include "enemies/projectiles/fire_pattern.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/async/waits.h"
#include "engine/time/time.h"

namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;

// The speed of each bullet of a petal burst: full at a petal's edge, half in its middle.
struct PetalSpeeds {
    // At a gun speed of 8 the base is 4, and with four bullets to a petal the step is a quarter of
    // the half turn: the speeds run 8, about 6.8, 4, about 6.8, then 8 again.
    float base = 0, phase = kHalfTurn / 2, step = 0;

    float Next() {
        const float speed = base + base * std::sin(phase);
        phase += step;
        if (phase > kHalfTurn) phase -= kHalfTurn;
        return speed;
    }
};

}  // namespace

bool BossController::StartBurst(BossBurst burst) {
    if (IsDying() || IS_SLEEPING) return false;
    DoTurnTowardTarget();
    // Reset before the checks below, so a refused attempt also starts the cooldown count over.
    deltaTimeAttack = 0;
    if (m_Attacking || !m_CanShoot) return false;
    m_Attacking = true;
    GetLastAimPos();
    RestartRoutine(m_ShootRoutine, IBurst(std::move(burst)));
    return true;
}

bool BossController::TickGunCooldown() {
    if (IsDying() || !IS_ALIVE || IS_SLEEPING || m_ZombieData->m_CoolDownATK <= 0) return false;
    // Time counts on during an attack, so a cooldown that runs out in the middle of a volley
    // reports ready as soon as m_Attacking falls.
    deltaTimeAttack += Time::Delta();
    return deltaTimeAttack >= m_ZombieData->m_CoolDownATK && !m_Attacking;
}

void BossController::StartAimedBurst(BossBurst burst) {
    if (m_Attacking || !m_CanShoot) return;
    m_Attacking = true;
    RestartRoutine(m_AimRoutine, IAimedBurst(std::move(burst)));
}

Routine BossController::IAimedBurst(BossBurst burst) {
    if (m_CurGun && m_CurGun->m_Phase1 > 0) {
        for (float aimed = 0; aimed <= m_CurGun->m_Phase1; aimed += Time::FixedDelta()) {
            UpdateAiming();
            co_await PhysicsStep();
        }
    } else {
        UpdateAiming();
    }
    // The aim is fixed only after the tracking, so the volley uses the target's latest position.
    GetLastAimPos();
    RestartRoutine(m_ShootRoutine, IBurst(std::move(burst)));
}

// A volley that cannot be fired still finishes its attack, so that the boss is never left marked as attacking.
Routine BossController::IBurst(BossBurst burst) {
    // The reference stays good across the waits because the routine holds its own copy of the
    // burst.
    const EnemyGunModel& gun = burst.gun;
    int count = burst.count >= 0 ? burst.count : gun.m_BulletsPerShot;
    // Rounds down to whole petals: 10 bullets in 3 petals become 9. Fewer bullets than petals
    // become 0 and leave just below, which also keeps perPetal from being 0 as a divisor.
    if (burst.petals > 0) count = burst.petals * (count / burst.petals);
    if (count <= 0 || burst.petals < 0) {
        OnAttackFinish();
        co_return;
    }
    m_IsShooting = true;
    SubControlBeforeShoot();
    if (burst.bullet && !*burst.bullet) {
        if (DefaultBulletPrefab) *burst.bullet = DefaultBulletPrefab;
        OnAttackFinish();
        co_return;
    }
    const bool ring = burst.count >= 0 || gun.m_FireType == FireType::RoundShoot;
    const auto toTarget = [&](Vec2 from) {
        const Vec2 to = m_TargetAttack->Position() - from;
        return std::atan2(to.y, to.x);
    };
    const auto firstAim = [&](Vec2 from) {
        if (burst.aim == BossBurst::Aim::Facing) return std::atan2(enemyDirection.y, enemyDirection.x);
        if (burst.aimAtPlayer && m_TargetAttack) return toTarget(from);
        return gun.m_DefaultAimAngle * kDegToRad;
    };
    PetalSpeeds petals;
    if (burst.petals > 0) {
        petals.base = gun.m_BulletSpeed / 2;
        const int perPetal = count / burst.petals;  // whole bullets to a petal
        petals.step = kHalfTurn / static_cast<float>(perPetal);
    }
    // Without m_AimOnFire each batch keeps this first angle, even if the target moves on.
    float aim = firstAim(GetFirePoint());
    int batch = 0;
    do {
        if (burst.thawFirst) {
            while (OnFreezing) co_await NextFrame();
        } else if (OnFreezing) {
            co_await NextFrame();
        }
        if (m_AimOnFire && m_TargetAttack) UpdateAiming();
        Vec2 from = GetFirePoint();
        if (m_AimOnFire && m_TargetAttack) {
            // The volley's own gun decides whether a batch turns to the target, whichever gun chose the first aim.
            if (burst.aim == BossBurst::Aim::Facing) {
                // Facing is measured from the boss's position, not from its fire point, and the
                // new direction stays with the boss.
                enemyDirection = Normalized(m_TargetAttack->Position() - Position());
                aim = firstAim(from);
            } else if (gun.m_AimAtPlayer) {
                aim = toTarget(from);
            }
        }
        const FirePattern pattern = FirePattern::Of(aim + burst.turn * kDegToRad, count, gun.m_BulletDeltaAngle, ring);
        for (int i = 0; i < count; ++i) {
            if (OnFreezing) {
                co_await NextFrame();
                continue;
            }
            // Only the starting point follows the moving boss; the directions were fixed for the
            // whole batch.
            if (burst.firePointPerBullet) from = GetFirePoint();
            CallIfSet(burst.fire, from, pattern.Direction(i), burst.petals > 0 ? petals.Next() : gun.m_BulletSpeed);
            if (!burst.instant && gun.m_BulletDeltaTime > 0) co_await Seconds(gun.m_BulletDeltaTime);
        }
        if (!burst.instant && gun.m_BatchDelay > 0) co_await Seconds(gun.m_BatchDelay);
    } while (!burst.instant && ++batch < gun.m_BatchCount);
    SubControlAfterShoot();
    OnAttackFinish();
}
