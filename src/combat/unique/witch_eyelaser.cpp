/*
 * Drives a pet that follows the hero and fires a beam from its eye in an endless round: find an
 * enemy, burn, cool down, begin again. The round is one coroutine, Beam, which restarts itself
 * through PerformShoot. It shares m_IsShooting and isInCooldown with the frame updates, which show
 * the beam, report the cooldown and hold the pet's facing while it shoots.
 */
#include "combat/unique/witch_eyelaser.h"

#include <algorithm>
#include <cmath>

#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_dam_boxes.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/config/game_config_manager.h"
#include "enemies/units/enemy_controller.h"
#include "engine/animation/track_entry.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/pool.h"

namespace {

constexpr float kFrame = 1.0f / 60;

}  // namespace

void WitchEyelaser::Activate() {
    PetController::Activate();
    GetValue();
    Rearm();
    ResetAnim();
    isInCooldown = false;
    if (m_TargetMovement) SetPosition(m_TargetMovement->Position());
    PerformShoot();
}

void WitchEyelaser::GetValue() {
    if (m_LerpMovementSpeed <= 0) m_LerpMovementSpeed = 0.02f;
    // The speed is raised above zero first because it divides here. A minimum speed of 3 with 0.02
    // gives 3 / 50 / 0.02 = 3.
    m_LerpDistance = m_MinMovementSpeed / 50 / m_LerpMovementSpeed;
    InitPetAnim();
    LoadPrefabs();
}

void WitchEyelaser::Rearm() {
    const float cap = GameConfigManager::getInstance().CF_MAX_COOLDOWN_REDUCTION_RATE;
    // The reduction is held between 0 and the configured cap: a cut of 0.3 turns a cooldown of 10
    // into 7.
    const float cut = m_Hero ? std::clamp(m_Hero->m_HeroDataCurrent->m_Stat_CooldownReductionPerk, 0.0f, cap) : 0;
    currentCooldown = cooldownValue = (1 - cut) * m_AttackAttribute.cooldown;
    m_AttackCooldown = cooldownValue;
    m_FreeTime = 1;
}

void WitchEyelaser::InitPetAnim() {
    if (!m_SkeletonAnim) return;
    InitBones();
    m_SkeletonAnim->SetToSetupPose();
    // Activate comes through here each time, so the flag keeps a second handler from being added
    // to the same animation.
    if (m_Subscribed) return;
    m_Subscribed = true;
    m_SkeletonAnim->m_OnComplete.Add(this, [this](const TrackEntry& entry) {
        if (IS_ALIVE && entry.Name() == m_SkillEndName) {
            // Facing stays locked until the end animation has played out; only then may
            // FixedUpdate turn the pet again.
            m_IsShooting = false;
            ResetAnim();
        }
    });
}

void WitchEyelaser::InitBones() {
    aim_bone = m_SkeletonAnim->FindBone("Aim_Target");
}

void WitchEyelaser::ResetAnim() {
    if (!m_SkeletonAnim) return;
    m_SkeletonAnim->ClearTracks();
    m_SkeletonAnim->SetToSetupPose();
    m_SkeletonAnim->Set(0, m_AnimIdleName, true);
}

void WitchEyelaser::PerformShoot() {
    // Beam calls this as its last step, so the routine stopped here can be the one still running.
    // Put nothing after that call in Beam.
    StopRoutine(m_AttackRoutine);
    switch (m_ShootType) {
        case WitchEyelaserShootType::Circular:
            m_AttackRoutine = StartRoutine(ShootCircular());
            break;
        case WitchEyelaserShootType::Spread:
            m_AttackRoutine = StartRoutine(ShootFan());
            break;
        case WitchEyelaserShootType::Basic:
            m_AttackRoutine = StartRoutine(ShootBasic());
            break;
    }
}

Routine WitchEyelaser::ShootBasic() {
    return Beam(WitchEyelaserShootType::Basic);
}

Routine WitchEyelaser::ShootFan() {
    return Beam(WitchEyelaserShootType::Spread);
}

Routine WitchEyelaser::ShootCircular() {
    return Beam(WitchEyelaserShootType::Circular);
}

Routine WitchEyelaser::Beam(WitchEyelaserShootType type) {
    m_IsShooting = false;
    CallIfSet(m_OnSetEmptyState);
    // Without a hero or an enemy in reach, the search repeats every m_FreeTime seconds and the
    // button stays in its empty state.
    EnemyController* target = nullptr;
    while (!(target = m_Hero ? m_Hero->GetClosestInRadius(kSearchRadius) : nullptr)) co_await Seconds(m_FreeTime);
    isInCooldown = false;
    CallIfSet(m_OnUsingSkillForSkillBtn);
    // The point is copied before the waits below and the target is not touched after them, as the
    // enemy may be gone by then.
    const Vec2 aim = target->m_HitBox ? target->m_HitBox->Position() : target->Position();
    Aim(aim);
    PlayStartShootAnimation();

    const float duration = m_AttackAttribute.duration;
    if (type == WitchEyelaserShootType::Basic) {
        co_await Seconds(duration + kBasicHold);
    } else {
        co_await Seconds(kSweepPause);
        // Measured after the pause, since the pet may have moved with the hero in the meantime.
        const Vec2 toAim = aim - Position();
        const float from = std::atan2(toAim.y, toAim.x);
        const float side = Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
        // The fan angle is turned from degrees into radians: 90 becomes about 1.57.
        float sweep = m_FanSpreadAngle * 3.14159265f / 180;
        if (type == WitchEyelaserShootType::Circular) {
            // At least one full turn; 2 turns make a sweep of about 12.57 radians.
            m_CircularTimes = std::max(m_CircularTimes, 1.0f);
            sweep = m_CircularTimes * 2 * 3.14159265f;
        }
        // The game time that really passed, however many frames one step's wait spans.
        const float start = Time::Now();
        float elapsed = 0;
        float angle = from;
        while (elapsed < duration) {
            // The aim point is taken from the pet's present position each step, so the sweep
            // travels along with it.
            Aim(Position() + Vec2{std::cos(angle), std::sin(angle)} * kSweepReach);
            co_await Seconds(kFrame);
            elapsed = Time::Now() - start;
            // The angle follows the share of time passed: after 0.5 of 2 seconds, one full turn
            // has come a quarter of the way. The clamp keeps a late step from passing the end.
            angle = from + side * sweep * std::min(duration > 0 ? elapsed / duration : 1, 1.0f);
        }
        co_await Seconds(kSweepPause);
    }

    PlayEndShootAnimation();
    // Raising this puts the beam out at once, while m_IsShooting stays up until the end animation
    // completes.
    isInCooldown = true;
    co_await Seconds(m_AttackCooldown);
    isInCooldown = false;
    // Rearming every round refills the button's countdown and picks up any change in the hero's
    // cooldown reduction.
    Rearm();
    PerformShoot();
}

void WitchEyelaser::Aim(Vec2 point) {
    if (aim_bone) aim_bone.SetWorldPosition(point);
    if (m_Beam) m_Beam->SetRotation(AngleOf(point - m_Beam->Position()));
}

void WitchEyelaser::PlayStartShootAnimation() {
    m_IsShooting = true;
    if (!m_SkeletonAnim) return;
    // Shooting plays on track 1, leaving the idle loop on track 0 untouched.
    m_SkeletonAnim->ClearTrack(1);
    m_SkeletonAnim->Set(1, m_SkillStartName);
    m_SkeletonAnim->Queue(1, m_SkillIdleName, true);
}

void WitchEyelaser::PlayLoopShootAnimation() {
    if (m_SkeletonAnim) m_SkeletonAnim->Set(1, m_SkillIdleName, true);
}

void WitchEyelaser::PlayEndShootAnimation() {
    if (m_SkeletonAnim) m_SkeletonAnim->Set(1, m_SkillEndName);
}

void WitchEyelaser::Update() {
    if (!isInCooldown) return;
    // This count only feeds the button; Beam times the real wait by m_AttackCooldown.
    currentCooldown -= Time::Delta();
    CallIfSet(m_OnUpdateCooldownForSkillBtn, currentCooldown, cooldownValue);
}

// The beam burns only between its opening and its end: the box is out and the line drawn to where it aims.
void WitchEyelaser::LateUpdate() {
    const bool burning = m_IsShooting && !isInCooldown;
    if (m_Beam && m_Beam->IsActiveSelf() != burning) m_Beam->SetActive(burning);
    if (burning && m_BeamLine && aim_bone) m_BeamLine->SetEnds(m_Beam->Position(), aim_bone.WorldPosition());
}

void WitchEyelaser::FixedUpdate() {
    if (!m_Hero || !IS_ALIVE || m_Hero->m_CurrentState == HeroState::Die) return;
    FollowHero();
    if (!m_IsShooting) UpdateDirectToward();
}

void WitchEyelaser::ResetEye() {
    StopRoutine(m_AttackRoutine);
    // This round uses the full cooldown without the hero's reduction, which Rearm brings in from
    // the next one.
    currentCooldown = cooldownValue = m_AttackAttribute.cooldown;
    m_AttackCooldown = cooldownValue;
    m_AttackRoutine = StartRoutine(Beam(m_ShootType));
}

void WitchEyelaser::ClearCallBack() {
    m_OnUsingSkillForSkillBtn = {};
    m_OnSetEmptyState = {};
    m_OnUpdateCooldownForSkillBtn = {};
}

void WitchEyelaser::DeActivate() {
    // The pet stops listening to the hero and drops its button callbacks before it returns to the
    // pool, so neither can reach it or be reached from it while it lies unused.
    if (m_Hero) m_Hero->m_OnDie.Remove(this);
    isInCooldown = false;
    StopRoutine(m_AttackRoutine);
    ClearCallBack();
    m_IsShooting = false;
    Pool::Despawn(GetNode());
}
