/*
 * Flies a pooled projectile out and back with a constant force instead of a scripted path.
 * StartMove arms it and fixes its lifetime, FixedUpdate applies the pull, and LateUpdate notes the
 * turn or ends the flight. OnTriggerEnter relies on that note to tell a catch from the launch.
 * IS_ACTIVE gates all of these from StartMove until End.
 */
#include "combat/active/boomerang.h"

#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_hit.h"
#include "enemies/units/enemy_controller.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/pool.h"
#include "foundation/sound/sound_config.h"
#include "rules/field/run_field.h"

void Boomerang::OnCreate() {
    ActiveProjectile::OnCreate();
    if (!m_Rigidbody) m_Rigidbody = GetNode().Get<Body>();
}

void Boomerang::ResetData() {
    m_Speed = 0;
    if (m_Rigidbody) m_Rigidbody->Stop();
    if (m_BoomerangParticle) m_BoomerangParticle->Play();
}

void Boomerang::DoIdle() {
    if (m_BoomerangSprite) m_BoomerangSprite->GetNode().SetLocalRotation(0);
}

void Boomerang::StartMove(Vec2 direction, float speed) {
    UpdateRenderOrder();
    // Has to precede the speed and velocity below, because it zeroes the one and stops the body.
    ResetData();
    DoIdle();
    SoundConfig::getInstance().PlaySoundBoomerang();
    m_MoveDirection = direction;
    m_Speed = speed;
    IS_ACTIVE = true;
    if (m_Rigidbody) m_Rigidbody->SetVelocity(direction * speed);
    // Keeps the division below finite at zero speed: a range of 20 then gives 2000 s.
    if (m_Speed == 0) m_Speed = 0.01f;
    m_StartTime = Time::Now();
    m_LifeTime = m_Range / m_Speed;
}

void Boomerang::Update() {
    if (IS_ACTIVE && m_BoomerangSprite) m_BoomerangSprite->GetNode().Rotate(m_SpinSpeed * Time::Delta());
}

void Boomerang::FixedUpdate() {
    if (IS_ACTIVE && m_Rigidbody) m_Rigidbody->AddForce(-m_MoveDirection * m_Speed);
}

void Boomerang::LateUpdate() {
    if (RunField::IsPaused() || !IS_ACTIVE) return;
    if (Time::Now() >= m_StartTime + m_LifeTime) {
        End();
        return;
    }
    // The throw starts at the hero, so a catch has to wait until the velocity opposes the throw
    // direction.
    if (!m_IsBackward && m_Rigidbody && Dot(m_Rigidbody->Velocity(), m_MoveDirection) < 0) m_IsBackward = true;
}

void Boomerang::OnTriggerEnter(Collider& other) {
    if (!IS_ACTIVE || !m_Hero) return;
    if (m_IsBackward && other.HasTag("Hero")) {
        const Ref<HeroController> hero = other.GetNode().Get<HeroController>();
        if (hero && hero == m_Hero && hero->PickupBoomerang()) {
            End();
            return;
        }
    }
    EnemyController* enemy = TouchedEnemy(other);
    if (!enemy || !enemy->CanHitted()) return;
    DamModel hit = RollHeroHit(*this, m_DmgRatio, true, m_DmgEffect);
    // A fresh identity for each touch lets the return hurt an enemy already struck on the way out.
    hit.m_InstanceID = RunField::NewHitID();
    enemy->DoHitted(hit);
}

void Boomerang::End() {
    StopAllRoutines();
    IS_ACTIVE = false;
    // ResetData leaves this flag alone, so it is cleared here for the next flight from the pool.
    m_IsBackward = false;
    if (m_Rigidbody) m_Rigidbody->Stop();
    Pool::Despawn(GetNode());
}
