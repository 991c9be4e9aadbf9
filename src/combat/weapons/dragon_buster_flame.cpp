/*
 * Runs the life of two kinds of fire, the flame at the weapon's mouth and the small patch left on
 * the ground. Deploy resets a flame, starts its clock and sets IS_ACTIVE; Update then pulses the
 * trigger, OnTriggerEnter deals the hits and LateUpdate calls End when the time is up. End stops
 * the harm at once but leaves the fire visible until Disappear gives the node back to its pool. A
 * patch gets its damage and duration from the flame that drops it.
 */
#include "combat/weapons/dragon_buster_flame.h"

#include "combat/damage/damage_pulse.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_hit.h"
#include "combat/skills/skill_aim.h"
#include "enemies/hazards/e_fence.h"
#include "enemies/units/enemy_controller.h"
#include "engine/async/waits.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/pool.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "rules/field/run_field.h"

void DragonBusterFlame::OnCreate() {
    ActiveProjectile::OnCreate();
    if (!m_DmgCollider) m_DmgCollider = GetNode().Get<Collider>();
}

void DragonBusterFlame::ResetData() {
    currentTime = 0;
    if (m_FlameParticle) {
        m_FlameParticle->Stop();
        m_FlameParticle->Clear();
        m_FlameParticle->Play();
    }
    // Undoes End, which switched the trigger off and faded the cone to 0; the fade is killed
    // before the alpha is set so that it cannot pull it down again.
    if (m_DmgCollider) m_DmgCollider->SetEnabled(true);
    if (m_FlameLook) {
        Tweens::Kill(*m_FlameLook);
        m_FlameLook->SetAlpha(1);
    }
}

void DragonBusterFlame::SetSmallFlameProperties(float every, float duration, float ratio) {
    timeToSpawnFlameCircle = every;
    smallFlameDuration = duration;
    smallFlameDmg = ratio;
}

void DragonBusterFlame::Deploy(float lifeTime) {
    ResetData();
    m_StartTime = Time::Now();
    m_LifeTime = lifeTime;
    IS_ACTIVE = true;
    // Settings for the small flames must be in place before Deploy, because the routine drops its
    // first one before it waits.
    if (m_SpawnSmallFlame) StartRoutine(ISpawnCircularFlame());
}

void DragonBusterFlame::Update() {
    if (RunField::IsPaused() || !IS_ACTIVE) return;
    PulseDamageArea(m_DmgCollider, currentTime, m_DmgIntervals);
}

void DragonBusterFlame::LateUpdate() {
    if (RunField::IsPaused() || !IS_ACTIVE) return;
    if (Time::Now() >= m_StartTime + m_LifeTime) End();
}

void DragonBusterFlame::OnTriggerEnter(Collider& other) {
    if (!IS_ACTIVE || !m_Hero || !m_Hero->IS_ALIVE) return;
    EnemyController* enemy = TouchedEnemy(other);
    if (!IsTargetableEnemy(enemy) || !enemy->CanHitted()) return;
    DamModel hit = RollHeroHit(*this, m_DmgRatio, true, m_DmgEffect);
    // A new id for each touch marks it as a hit of its own, so the next pulse can hurt the same
    // enemy again.
    hit.m_InstanceID = RunField::NewHitID();
    enemy->DoHitted(hit);
}

Routine DragonBusterFlame::ISpawnCircularFlame() {
    // The loop has no end of its own; StopAllRoutines in End or Disappear breaks it. Every 2 s in
    // a life of 5 s gives drops at 0, 2 and 4 s.
    while (true) {
        SpawnCircularFlame();
        co_await Seconds(timeToSpawnFlameCircle);
    }
}

void DragonBusterFlame::SpawnCircularFlame() {
    if (!smallFlamePrefab || !m_Hero || !m_Hero->IS_ALIVE) return;
    const Vec2 at = m_SmallFlamePoint ? m_SmallFlamePoint->Position() : Position();
    const Ref<DragonBusterSmallFlame> patch = smallFlamePrefab.Spawn(at, GetNode().Rotation());
    if (!patch) return;
    // The patch does not hang on the flame's node, so the scale has to be handed over.
    patch->GetNode().SetLocalScale({m_Scale, m_Scale});
    patch->m_Hero = m_Hero;
    patch->m_Source = m_Source;
    patch->m_DmgRatio = smallFlameDmg;
    patch->m_Duration = smallFlameDuration;
    patch->StartRadiating();
}

void DragonBusterFlame::End() {
    // Ending a flame that is already dying down skips the rest of the fade.
    if (!IS_ACTIVE) {
        Disappear();
        return;
    }
    IS_ACTIVE = false;
    if (m_DmgCollider) m_DmgCollider->SetEnabled(false);
    if (m_FlameParticle) m_FlameParticle->Stop();
    // Nothing holds it at the weapon's mouth any more: the cone goes out at once, only the fire dies down slowly.
    if (m_FlameLook) Tweens::Fade(*m_FlameLook, 0, kConeOut);
    // Must come before the wait below is started, so that it stops the dropping of small flames
    // and not the wait.
    StopAllRoutines();
    WaitToCallFunc(kFadeOut, false, [this] { Disappear(); });
}

void DragonBusterFlame::Disappear() {
    StopAllRoutines();
    Pool::Despawn(GetNode());
}

void DragonBusterSmallFlame::Damage(Collider& other) {
    if (!IS_ACTIVE || !m_Hero) return;
    const Ref<EnemyController> enemy = other.Get<EnemyController>();
    // Fences are left out. Unlike the main flame's hit, this one passes no damage effect.
    if (!enemy || !enemy->CanHitted() || dynamic_cast<const E_Fence*>(enemy.Get())) return;
    DamModel hit = RollHeroHit(*this, m_DmgRatio, true);
    hit.m_InstanceID = RunField::NewHitID();
    enemy->DoHitted(hit);
}

void DragonBusterSmallFlame::End() {
    if (m_RadiationParticle) m_RadiationParticle->Stop();
    if (m_DmgCollider) m_DmgCollider->SetEnabled(false);
    IS_ACTIVE = false;
    StopAllRoutines();
    WaitToCallFunc(DragonBusterFlame::kFadeOut, false, [this] { Disappear(); });
}

void DragonBusterSmallFlame::Disappear() {
    StopAllRoutines();
    // A patch that does not belong to the pool is only switched off, so its owner can use it
    // again.
    if (m_MoveToPoolAfterDone) {
        Pool::Despawn(GetNode());
    } else {
        GetNode().SetActive(false);
    }
}
