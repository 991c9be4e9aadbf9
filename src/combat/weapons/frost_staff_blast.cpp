/*
 * Plays one delayed strike from three timers that Deploy starts together, so their times all count
 * from the cast and not from each other. FlyBullet sets m_FlyTime to 0, which lets Update move the
 * bolt; Damage sets it back to -1 and does the hurting. The caller fills in the hero, ratio and
 * slow time before Deploy, and End hands the node back to the pool.
 */
#include "combat/weapons/frost_staff_blast.h"

#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_hit.h"
#include "enemies/units/enemy_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/pool.h"
#include "engine/time/time.h"
#include "foundation/sound/sound_config.h"
#include "foundation/world/layers.h"
#include "rules/field/run_field.h"

void FrostStaffBlast::OnCreate() {
    ActiveProjectile::OnCreate();
    if (!m_DmgCollider) m_DmgCollider = GetNode().Get<Collider>();
    // The fall lasts from the bolt's start to the strike: 0.45 - 0.15 = 0.3 s with the default
    // times. A strike set earlier than the start gives 0, not a negative time.
    lifeTimeBullet = std::max(m_TimeExplode - m_TimeFlyBullet, 0.0f);
    const Vec2 height = m_SpawnHeight ? m_SpawnHeight->LocalPosition() : Vec2{0, 0};
    // The bolt falls towards the blast's own origin, so the way is the start offset reversed. A
    // zero offset has no direction to normalize and falls back to straight down.
    flyDirection = height == Vec2{0, 0} ? Vec2{0, -1} : Normalized(-height);
    // An offset of {0.6, 3.2} is about 3.26 long, which over 0.3 s gives about 10.9 units a
    // second. With no fall time the speed is 0, which avoids the division.
    flySpeed = lifeTimeBullet > 0 ? Length(height) / lifeTimeBullet : 0;
}

void FrostStaffBlast::ResetData() {
    for (const Ref<ParticleSystem>& particle : {m_MainParticle, m_BulletParticle}) {
        if (!particle) continue;
        particle->Stop();
        particle->Clear();
    }
    m_FlyTime = -1;
    if (m_BulletOBJ) {
        // Damage hides the bolt at the strike, so a reused blast has to show it again and lift it
        // back to its start.
        m_BulletOBJ->SetActive(true);
        m_BulletOBJ->SetLocalPosition(m_SpawnHeight ? m_SpawnHeight->LocalPosition() : Vec2{0, 0});
    }
}

void FrostStaffBlast::Deploy(bool isFreeze) {
    is_freeze = isFreeze;
    ResetData();
    IS_ACTIVE = true;
    if (m_MainParticle) m_MainParticle->Play();
    WaitToCallFunc(m_TimeFlyBullet, false, [this] { FlyBullet(); });
    WaitToCallFunc(m_TimeExplode, false, [this] { Damage(); });
    WaitToCallFunc(m_TimeDespawn, false, [this] { End(); });
}

void FrostStaffBlast::FlyBullet() {
    if (m_BulletParticle) {
        m_BulletParticle->Stop();
        m_BulletParticle->Clear();
        m_BulletParticle->Play();
    }
    SoundConfig::getInstance().PlaySoundFrostStaffBullet();
    m_FlyTime = 0;
}

void FrostStaffBlast::Update() {
    if (m_FlyTime < 0 || !m_BulletOBJ || !m_SpawnHeight) return;
    // The time is capped at the length of the fall, so a long frame cannot carry the bolt past the
    // spot.
    m_FlyTime = std::min(m_FlyTime + Time::Delta(), lifeTimeBullet);
    m_BulletOBJ->SetLocalPosition(m_SpawnHeight->LocalPosition() + flyDirection * flySpeed * m_FlyTime);
}

void FrostStaffBlast::Damage() {
    // The bolt vanishes and the impact sounds before the checks below, so the landing still shows
    // when there is no hero to deal the damage.
    if (m_BulletOBJ) m_BulletOBJ->SetActive(false);
    m_FlyTime = -1;
    SoundConfig::getInstance().PlaySoundFrostStaffImpact();
    if (!m_Hero || !m_DmgCollider) return;
    const auto colliders = Physics::Overlap(*m_DmgCollider, {Layers::Enemy, Layers::FlyEnemy}, kMostStruck);
    // Drawn once for the blast, so the hits on all its victims carry the same identity.
    const int identity = RunField::NewHitID();
    for (const Ref<Collider>& collider : colliders) {
        if (!collider) continue;
        EnemyController* enemy = TouchedEnemy(*collider);
        if (!enemy || !enemy->CanHitted()) continue;
        const bool chills = is_freeze && m_DmgEffect.m_Type != DamEffect::None;
        DamModel hit = RollHeroHit(*this, m_DmgRatio, true, chills ? m_DmgEffect : DamEffectModel{});
        hit.m_DamBySkill = false;  // the skill attack, with a plain hit's number
        hit.m_InstanceID = identity;
        // Held across DoHitted and tested again, because the hit may leave no enemy to slow.
        const Ref<EnemyController> struck = enemy;
        if (enemy->DoHitted(hit) && struck && struck->IsMob()) struck->SlowDown(m_SlowIntervals);
    }
}

void FrostStaffBlast::End() {
    StopAllRoutines();
    IS_ACTIVE = false;
    for (const Ref<ParticleSystem>& particle : {m_MainParticle, m_BulletParticle}) {
        if (particle) particle->Stop();
    }
    Pool::Despawn(GetNode());
}
