/*
 * Repeats one slam animation and counts its completions to decide what comes next. StartSkill
 * clears the count and plays the first slam; each shoot event fires a hook, and each completion
 * replays the slam, moves on to the last one or ends the skill. The lastHit flag tells both
 * callbacks which phase they are in.
 */
#include "enemies/bosses/troll_shockwave_attack_behavior.h"

#include "enemies/bosses/boss_controller.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"

TrollShockwaveAttackBehavior::TrollShockwaveAttackBehavior(BossController& boss, std::string animation,
                                                           std::string event)
    : ShootingBehavior(boss, std::move(animation), std::move(event)) {
    TrollShockwaveAttackBehavior::ResetData();
}

void TrollShockwaveAttackBehavior::ResetData() {
    ShootingBehavior::ResetData();
    attackTimes = 0;
    lastHit = false;
}

// A series is never limited in time.
void TrollShockwaveAttackBehavior::StartSkill(bool /*isLimitedTime*/, float /*timeLimit*/) {
    IS_ACTIVE = true;
    // A series cut short leaves its count and flag behind, so both are cleared before the first
    // slam.
    ResetData();
    if (m_Boss.m_RigidBody && !m_Boss.m_RigidBody->IsStatic()) m_Boss.m_RigidBody->SetVelocity({0, 0});
    DoAnimAttack();
}

void TrollShockwaveAttackBehavior::DoLastHitAttack() {
    // Half the time scale makes this slam take twice as long.
    PlayAttack(animationTimeScale * 0.5f);
}

void TrollShockwaveAttackBehavior::OnAnimEvent(const TrackEntry& /*entry*/, std::string_view event) {
    if (!IS_ACTIVE || event != eventShootName) return;
    CallIfSet(lastHit ? OnLastShoot : OnShootProjectile);
}

void TrollShockwaveAttackBehavior::OnAnimComplete(const TrackEntry& entry) {
    if (!IS_ACTIVE || entry.Name() != animationName) return;
    if (lastHit) {
        EndSkill();
        return;
    }
    // With a total of 2, the first completion counts 1 and replays, and the second counts 2 and
    // falls through.
    if (++attackTimes < totalAttackTimes) {
        DoAnimAttack();
        return;
    }
    // Set before the last slam plays, so that its event raises OnLastShoot and its completion ends
    // the skill.
    lastHit = true;
    if (isDoLastHit) {
        DoLastHitAttack();
    } else {
        EndSkill();
    }
}
