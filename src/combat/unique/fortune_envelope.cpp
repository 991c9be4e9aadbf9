/*
 * Takes one pooled envelope through its stages: it grows on a holder, gathers at the holder's
 * middle, then flies free and bursts. StartEnvelope, PrepareToLaunch, OnCompletePrepare and Fire
 * run in that order, and m_IsFiring tells the trigger handler whether a touch strikes one enemy or
 * sets off the burst. The burst, the range check in LateUpdate and the timer from PrepareToLaunch
 * lead to End, which returns the node to the pool. Speed and range must be set before
 * StartEnvelope, which works out the flight time from them.
 */
#include "combat/unique/fortune_envelope.h"

#include <cmath>

#include "combat/active/skill_looks.h"
#include "combat/effects/gun_effect.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_hit.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/pool.h"
#include "engine/tween/tweens.h"
#include "foundation/sound/sound_config.h"
#include "foundation/text/game_setting.h"
#include "foundation/world/layers.h"
#include "rules/field/run_field.h"

namespace {

// Passed to the overlap query before the tag and CanHitted checks, so colliders that those checks
// skip still take up places.
constexpr int kBurstMost = 20;

}  // namespace

void FortuneEnvelope::OnCreate() {
    ActiveProjectile::OnCreate();
    if (!m_Rigidbody) m_Rigidbody = GetNode().Get<Body>();
    m_TrailChildRenderers = SkillLooks::Ribbons(GetNode());
}

void FortuneEnvelope::ResetData() {
    // Kept for the burst; touches before launch take a fresh ID for each hit instead.
    m_DmgIDInstance = RunField::NewHitID();
    m_IsFiring = false;
}

void FortuneEnvelope::StartEnvelope(float size) {
    ResetData();
    m_Scale = size;
    // The node grows from nothing, but m_Scale holds the full size at once, so the burst radius
    // does not depend on how far the tween has come.
    GetNode().SetLocalScale(0);
    Tweens::Scale(GetNode(), size, kGrowTime);
    IS_ACTIVE = true;
    // Seconds of flight: a range of 8 at speed 16 gives 0.5. A speed of zero gives 0 instead of a
    // division by zero, and LateUpdate then ends the envelope soon after launch.
    m_LifeTime = m_Speed > 0 ? m_Range / m_Speed : 0;
    SkillLooks::RestartRibbons(m_TrailChildRenderers);
}

void FortuneEnvelope::PrepareToLaunch(Ref<Node> target, float delay) {
    Tweens::MoveLocal(GetNode(), {0, 0}, kGatherTime).OnComplete([this, target, delay] {
        if (delay <= 0) {
            OnCompletePrepare(target);
        } else {
            WaitToCallFunc(delay, false, [this, target] { OnCompletePrepare(target); });
        }
    });
    // A second way to end, counted from the start of the gathering: a flight of 0.5 with a delay
    // of 1 gives 0.5 + 0.25 + 1 = 1.75 seconds.
    WaitToCallFunc(m_LifeTime + kGatherTime + delay, false, [this] { End(); });
}

void FortuneEnvelope::OnCompletePrepare(Ref<Node> target) {
    // Detached with its world place kept, so the holder's turning no longer carries the envelope
    // along.
    GetNode().SetParent(nullptr, Node::Keep::World);
    Vec2 direction;
    // The target was chosen before the gathering and the delay, so it may have become inactive by
    // now.
    if (target && target->IsActive()) {
        direction = Normalized(target->Position() - Position());
    } else {
        // The z part of the turn's quaternion read as degrees: within a degree of straight right.
        const float degrees = std::sin(GetNode().Rotation() * 3.14159265f / 360);
        // A rotation of 180 gives the sine of 90 degrees, a heading of 1 degree; a rotation of 90
        // gives about 0.71.
        direction = FromAngle(degrees);
    }
    Fire(direction);
}

void FortuneEnvelope::Fire(Vec2 direction) {
    m_IsFiring = true;
    // Reset only now, because the heading without a target is worked out from the old rotation.
    GetNode().SetRotation(0);
    m_MoveDirection = direction;
    if (m_Rigidbody) m_Rigidbody->SetVelocity(direction * m_Speed);
    // The flight is timed from here, so gathering and waiting use up none of the range.
    m_StartTime = Time::Now();
}

void FortuneEnvelope::LateUpdate() {
    // Before Fire runs, m_StartTime may still hold the time of an earlier flight, so m_IsFiring
    // has to be checked first.
    if (RunField::IsPaused() || !IS_ACTIVE || !m_IsFiring) return;
    if (Time::Now() >= m_StartTime + m_LifeTime) End();
}

void FortuneEnvelope::OnTriggerEnter(Collider& other) {
    if (!IS_ACTIVE) {
        End();
        return;
    }
    if (!other.HasTag("Enemy") || !m_Hero) return;
    // The flag stays false through gathering and waiting, so an envelope awaiting its turn still
    // strikes like a spinning one. In flight the touch itself deals nothing; the damage comes from
    // the burst's circle.
    if (m_IsFiring) {
        Burst();
        return;
    }
    const Ref<EnemyController> enemy = other.Get<EnemyController>();
    if (!enemy || !enemy->CanHitted()) return;
    SoundConfig::getInstance().PlaySoundAxeImpact();
    DamModel hit = RollHeroHit(*this, m_DmgRatio, true, m_DmgEffect);
    hit.m_DamType = DamType::Melee;
    hit.m_InstanceID = RunField::NewHitID();
    // Enemies are pushed away from the hero, not from the envelope.
    hit.m_ImpactDirect = Normalized(enemy->Position() - m_Hero->Position());
    hit.m_Knockback = m_Knockback;
    enemy->DoHitted(hit);
}

void FortuneEnvelope::Burst() {
    if (IS_ACTIVE && m_Hero) {
        SpawnImpactFX();
        const HeroController& hero = *m_Hero;
        const HeroModel& live = *hero.m_HeroDataCurrent;
        // One roll for the whole burst, and none of the hero's rank or health bonuses.
        const bool crit = live.m_CritChance * 100 > static_cast<float>(Random::Range(0, 100));
        DamModel hit;
        // With skill damage 100, a ratio of 2 and m_Crit 0.5, a plain burst deals 200 and a
        // critical one 300.
        hit.m_Dam = hero.m_DmgSkillWithBuff * m_DmgRatio * (crit ? 1 + live.m_Crit : 1);
        hit.m_DamEffect = HeroEffect(hero, m_DmgEffect);
        hit.m_InstanceID = m_DmgIDInstance;
        hit.m_IsCrit = crit;
        hit.m_DamBySkill = true;
        hit.m_Source = m_Source;
        for (const Ref<Collider>& collider : Physics::OverlapCircle(Position(), m_BaseExplosionRadius * m_Scale,
                                                                    {Layers::Enemy, Layers::FlyEnemy}, kBurstMost)) {
            if (!collider || !collider->HasTag("Enemy")) continue;
            const Ref<EnemyController> enemy = collider->Get<EnemyController>();
            if (enemy && enemy->CanHitted()) enemy->DoHitted(hit);
        }
    }
    // Outside the check, so an envelope without a hero still ends, though it hurts nobody.
    End();
}

void FortuneEnvelope::SpawnImpactFX() {
    if (!GameSetting::getInstance().SHOW_IMPACT_EFFECT || !m_ImpactEffect) return;
    const Ref<GunImpactEffect> effect = m_ImpactEffect.Spawn(Position());
    if (!effect) return;
    effect->StartEffect({0, 0}, BulletColor::blue, false);
    effect->GetNode().SetLocalScale(m_Scale);
}

void FortuneEnvelope::End() {
    // The waiting callbacks and tweens hold a bare pointer to this envelope, so they are stopped
    // before the node returns to the pool; a late one would act on its next use.
    StopAllRoutines();
    SkillLooks::EndRibbons(m_TrailChildRenderers);
    Tweens::Kill(GetNode());
    IS_ACTIVE = false;
    m_IsFiring = false;
    if (m_Rigidbody) m_Rigidbody->SetVelocity({0, 0});
    Pool::Despawn(GetNode());
}
