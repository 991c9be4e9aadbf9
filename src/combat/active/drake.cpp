/*
 * Runs a drake's firing as a routine that waits for the breath, launches a burst and turns the
 * sector for the next one. Activate prepares angles, bones and bolt templates through GetValue
 * before it starts Shoot, and m_FiringRoutine holds that routine so that it can be stopped or
 * started over. Each bolt gets its damage, size and lifetime from m_AttackAttribute at launch,
 * together with the hero's live bonuses. The owner must therefore set the hero, the follow point
 * and the attributes before activating.
 */
#include "combat/active/drake.h"

#include <algorithm>

#include "combat/active/drake_bullet.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/skill_template.h"
#include "data/catalogue/heroes/hero_model.h"
#include "engine/async/waits.h"
#include "engine/core/random.h"
#include "engine/scene/pool.h"
#include "foundation/sound/sound_config.h"

namespace {

// Half the width of the sector that a burst's points are drawn in, in degrees.
constexpr float kHalfSector = 15;
constexpr int kBoltPool = 100;

}  // namespace

void Drake::LoadBolts(Prefab<DrakeBullet>& bolt, Prefab<>& impact, std::string_view boltPath,
                      std::string_view impactPath) {
    LoadSkillTemplate(bolt, boltPath, kBoltPool);
    LoadSkillTemplate(impact, impactPath, kBoltPool);
}

void FireDrake::LoadPrefabs() {
    LoadBolts(m_DrakeBulletPrefab, m_ImpactEffect, kFireBoltPath, kFireBurstPath);
}

void FrostDrake::LoadPrefabs() {
    LoadBolts(m_DrakeBulletPrefab, m_ImpactEffect, kFrostBoltPath, kFrostBurstPath);
}

void Vaporizer::LoadPrefabs() {
    LoadBolts(m_DrakeBulletPrefab, m_ImpactEffect, kFireBoltPath, kFireBurstPath);
    LoadBolts(m_DrakeBulletPrefab2, m_ImpactEffect2, kFrostBoltPath, kFrostBurstPath);
}

void Drake::Activate() {
    // An endless run's resume activates a drake that is already out: it starts over, so that it never breathes
    // twice as often nor reacts twice to the hero's death.
    StopRoutine(m_FiringRoutine);
    if (m_Hero) m_Hero->m_OnDie.Set(this, &Drake::OnHeroDie);
    // This has to come before the routine starts, as it finds the mouth bone and loads the bolts
    // that Shoot uses.
    GetValue();
    if (m_SkeletonAnim) m_SkeletonAnim->Restart(0, "run", true);
    if (m_TargetMovement) SetPosition(m_TargetMovement->Position());
    m_FiringRoutine = StartRoutine(Shoot());
}

// The death callback and the routine go first, so that a drake lying in the pool neither fires nor
// reacts to the hero.
void Drake::DeActivate() {
    if (m_Hero) m_Hero->m_OnDie.Remove(this);
    StopRoutine(m_FiringRoutine);
    Pool::Despawn(GetNode());
}

// The drake stops breathing but stays out; only DeActivate returns it to the pool.
void Drake::OnHeroDie() {
    StopAllRoutines();
}

void Drake::GetValue() {
    // The value is a divisor below, so it must be above zero.
    if (m_LerpMovementSpeed <= 0) m_LerpMovementSpeed = 0.02f;
    m_CurrentShootAngle = 0;
    // Where closing a share of the gap and the steady speed move it equally far in one physics step.
    m_LerpDistance = m_MinMovementSpeed / 50 / m_LerpMovementSpeed;
    InitBones();
    LoadPrefabs();
}

void Vaporizer::GetValue() {
    Drake::GetValue();
    // Both sectors start straight up and then part: after one burst fire is at 55 degrees and
    // frost at 125.
    m_CurrentShootAngle = m_CurrentShootAngleFrost = 90;
}

// A breath still waiting for its burst is dropped. The sector angle is kept, so the sweep goes on
// from where it was.
void Drake::ResetDrake() {
    StopRoutine(m_FiringRoutine);
    if (m_Hero && m_Hero->IS_ACTIVE && GetNode().IsActive()) m_FiringRoutine = StartRoutine(Shoot());
}

void Drake::PlayShootAnimation() {
    if (!m_SkeletonAnim || !m_SkeletonAnim->HasAnimation(m_ShootAnimation)) return;
    // The attack plays on track 1, over the run that Activate put on track 0.
    m_SkeletonAnim->ClearTrack(1);
    m_SkeletonAnim->Set(1, m_ShootAnimation);
}

void Drake::PlaySoundDrake() {
    SoundConfig::getInstance().PlaySoundDrake();
}

void FrostDrake::PlaySoundDrake() {
    SoundConfig::getInstance().PlaySoundFrostDrake();
}

void Vaporizer::PlaySoundDrake() {
    SoundConfig::getInstance().PlaySoundVaporizerDrake();
}

Routine Drake::Shoot() {
    for (;;) {
        m_StartTime = Time::Now();
        // The time is checked only before a breath, so the last one runs its full course. With a
        // duration of 3 and waits of 0.25 and 0.6, breaths start at about 0, 0.85, 1.7 and 2.55
        // seconds, and the rest begins near 3.4.
        while (Time::Now() < m_StartTime + m_AttackAttribute.duration) {
            PlayShootAnimation();
            co_await Seconds(m_DelayAtk);
            PlaySoundDrake();
            for (int i = 0; i < m_AttackAttribute.projectileCount; ++i) {
                Breathe(m_DrakeBulletPrefab, m_ImpactEffect, m_CurrentShootAngle);
            }
            m_CurrentShootAngle -= m_DeltaShootAngle;
            co_await Seconds(m_FireRate);
        }
        co_await Seconds(m_AttackAttribute.cooldown);
    }
}

// Here projectileCount counts pairs: 3 means three fire and three frost bolts. The duration no
// longer limits the firing, but still sets how long each bolt lives.
Routine Vaporizer::Shoot() {
    for (;;) {
        PlayShootAnimation();
        co_await Seconds(m_DelayAtk);
        PlaySoundDrake();
        for (int i = 0; i < m_AttackAttribute.projectileCount; ++i) {
            Breathe(m_DrakeBulletPrefab, m_ImpactEffect, m_CurrentShootAngle);
            Breathe(m_DrakeBulletPrefab2, m_ImpactEffect2, m_CurrentShootAngleFrost);
        }
        m_CurrentShootAngle -= m_DeltaShootAngle;
        m_CurrentShootAngleFrost += m_DeltaShootAngle;
        co_await Seconds(m_FireRate);
    }
}

void Drake::Breathe(const Prefab<DrakeBullet>& bolt, const Prefab<>& impact, float sector) {
    if (!bolt || !m_Hero) return;
    // A sector of 90 draws angles from 75 to 105 degrees. The point is measured from the drake
    // itself, though the bolt leaves from the mouth.
    const Vec2 target = Position() + GetRandomDirection(sector - kHalfSector, sector + kHalfSector) *
                                         Random::Range(m_MinRange, m_MaxRange);
    const Ref<DrakeBullet> shot = bolt.Spawn(GetSpawnPos());
    if (!shot) return;
    const HeroModel& live = *m_Hero->m_HeroDataCurrent;
    shot->m_Hero = m_Hero;
    shot->m_Source = m_Source;
    shot->GetNode().SetLocalScale(m_AttackAttribute.size * (std::max(live.m_Stat_BonusBulletRange, 0.0f) + 1));
    // Set afresh at every launch, and before StartMove, which multiplies it: a pooled bolt would
    // otherwise keep its last extension.
    shot->m_LifeTime = m_AttackAttribute.duration;
    shot->m_DmgRatio = m_AttackAttribute.dmgRatio;
    shot->m_ImpactEffect = impact;
    shot->StartMove(GetRandomDirection(), target, m_AttackAttribute.speed * (live.m_Stat_BonusBulletSpeed + 1));
}

Vec2 Drake::GetSpawnPos() {
    return m_BoneFirePoint ? m_BoneFirePoint.WorldPosition() : Position();
}

Vec2 Drake::GetRandomDirection() {
    return FromAngle(Random::Range(0.0f, 360.0f));
}

Vec2 Drake::GetRandomDirection(float fromDegrees, float toDegrees) {
    return FromAngle(Random::Range(fromDegrees, toDegrees));
}

void Drake::InitBones() {
    if (m_SkeletonAnim) m_BoneFirePoint = m_SkeletonAnim->FindBone("Mouth");
}
