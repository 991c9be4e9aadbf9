/*
 * Runs one arrow rain on two tracks: a routine advances the state by time, and Update moves the
 * node as that state says. The routine also turns on the damager, whose collision callback ignores
 * arrows until it has an owner and its flag is set. Both endings pass through Halt, so a rain goes
 * back to its pool with its routine stopped and its damage off, but only the timed ending calls
 * the callback.
 */
#include "enemies/boss_attacks/e_octopus_arrow_rain.h"

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "enemies/units/enemy_controller.h"
#include "engine/async/waits.h"
#include "engine/render/particle_system.h"
#include "engine/scene/pool.h"
#include "foundation/world/tags.h"
#include "rules/field/run_field.h"

void E_OctopusArrowRainDamager::OnParticleCollision(Node& other) {
    if (!m_Owner || !m_DamageOn) return;
    DamModel hit;
    hit.m_Dam = m_Owner->m_DMGShoot;
    hit.m_DamType = DamType::Bullet;
    hit.m_InstanceID = RunField::NewHitID();
    if (other.HasTag(GameTag::HERO_ILLUSION)) {
        if (const Ref<HeroIllusionHitboxController> illusion = other.Get<HeroIllusionHitboxController>())
            illusion->DoHittedByEnemies(hit, m_Owner.Get());
        // A decoy takes the hit by itself, so the hero checks below are not reached for it.
        return;
    }
    // An arrow may land on the hero's body or on its hit box first: either is the hero.
    Ref<HeroController> hero;
    if (other.HasTag(GameTag::HERO)) {
        hero = other.GetInParents<HeroController>();
    } else if (other.HasTag(GameTag::HERO_HITBOX)) {
        if (const Ref<HeroHitboxController> box = other.Get<HeroHitboxController>()) hero = box->m_Hero;
    }
    if (hero && hero->CanHitted()) hero->DoHittedByEnemies(hit, m_Owner.Get());
}

void E_OctopusArrowRain::StartArrowRain() {
    // A rain can be started again after its pool hands it out, and a routine left from before
    // would drive the state alongside the new one.
    StopAllRoutines();
    if (m_ArrowRainStart) m_ArrowRainStart->SetActive(false);
    if (m_ArrowRainParticle) m_ArrowRainParticle->Stop();
    m_Target = RunField::RandomHero();
    m_CurrentState = E_ArrowRainState::Start;
    IS_ACTIVE = true;
    if (m_ArrowRainStart) m_ArrowRainStart->SetActive(true);
    StartRoutine(IRain());
}

Routine E_OctopusArrowRain::IRain() {
    // With the default times, damage starts at 2 + 1 = 3 seconds and End comes at 3 + 3 = 6.
    co_await Seconds(m_StartTime);
    m_CurrentState = E_ArrowRainState::StartToPursue;
    co_await Seconds(kHoldStill);
    if (m_ArrowRainStart) m_ArrowRainStart->SetActive(false);
    if (m_ArrowRainParticle) m_ArrowRainParticle->Play();
    m_CurrentState = E_ArrowRainState::Pursue;
    if (m_Damager) {
        m_Damager->m_Owner = m_Owner;
        m_Damager->m_DamageOn = true;
    }
    co_await Seconds(m_LifeTime);
    // End stops all routines, this one included, so it has to stay the last step here.
    End();
}

void E_OctopusArrowRain::Retarget() {
    // With no hero to pick, the target stays null and Update leaves the rain where it is.
    if (!m_Target || !m_Target->IS_ALIVE) m_Target = RunField::RandomHero();
}

void E_OctopusArrowRain::Update() {
    if (RunField::IsPaused() || !IS_ACTIVE) return;
    switch (m_CurrentState) {
        case E_ArrowRainState::Start:
            Retarget();
            if (m_Target) SetPosition(m_Target->Position());
            break;
        case E_ArrowRainState::StartToPursue:
            break;
        case E_ArrowRainState::Pursue:
            Retarget();
            if (m_Target) SetPosition(MoveTowards(Position(), m_Target->Position(), m_FollowSpeed * Time::Delta()));
            break;
    }
}

void E_OctopusArrowRain::Halt() {
    CancelInvokes();
    StopAllRoutines();
    if (m_ArrowRainStart) m_ArrowRainStart->SetActive(false);
    if (m_ArrowRainParticle) m_ArrowRainParticle->Stop();
    IS_ACTIVE = false;
    if (m_Damager) m_Damager->m_DamageOn = false;
}

void E_OctopusArrowRain::End() {
    Halt();
    // The listener gets the rain before it is despawned, while the reference still stands for this
    // hunt.
    CallIfSet(m_OnEndChasing, *this);
    Pool::Despawn(GetNode(), 1);
}

void E_OctopusArrowRain::ForceEnd() {
    Halt();
    Pool::Despawn(GetNode());
}
