/*
 * Plays one blast and checks the hero's distance once, after a short delay. IS_ACTIVE refuses a
 * second blast until EndMove clears it.
 */
#include "enemies/projectiles/aoe_enemy_dam_fx.h"

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "engine/render/particle_system.h"
#include "engine/scene/pool.h"
#include "engine/tween/tweens.h"
#include "rules/field/run_field.h"

void AOEEnemyDamFX::DoBoom(float damage, Vec2 position) {
    // Tested here as well, so that a refused call does not move the running blast.
    if (IS_ACTIVE) return;
    SetPosition(position);
    DoBoom(damage);
}

void AOEEnemyDamFX::DoBoom(float damage) {
    if (IS_ACTIVE) return;
    m_Dmg = damage;
    IS_ACTIVE = true;
    if (m_ParticleFX) {
        m_ParticleFX->GetNode().SetActive(true);
        m_ParticleFX->Play();
    }
    Invoke("CheckDamAOE", kCheckDelay, [this] { CheckDamAOE(); });
    Invoke("EndMove", m_TimeLife, [this] { EndMove(); });
}

// Once, and only on the hero: a decoy standing in it takes nothing.
void AOEEnemyDamFX::CheckDamAOE() {
    if (REQUIRE_SHAKE_CAM) RunField::ShakeCameraSmall();
    if (!RunField::HasRun()) return;
    HeroController* hero = RunField::Hero();
    if (!hero || !hero->m_HitBox) return;
    const Vec2 toHero = hero->m_HitBox->Position() - Position();
    // Squares spare a root: with a range of 1.5, an offset of (1, 1) gives 2 against 2.25 and
    // hits.
    if (SqrLength(toHero) > m_AOERange * m_AOERange) return;
    DamModel hit;
    hit.m_Dam = m_Dmg;
    hit.m_DamType = DamType::Melee;
    hit.m_InstanceID = RunField::NewHitID();
    hit.m_ImpactDirect = toHero;
    hero->DoHitted(hit, nullptr);
}

void AOEEnemyDamFX::EndMove() {
    IS_ACTIVE = false;
    // A pooled blast drops its pending work before going back, so nothing fires in its next use.
    // Its life must therefore outlast the check delay, or the damage check is cancelled. A
    // personal one is only hidden, ready for another DoBoom.
    if (!m_Personal) {
        Tweens::Kill(GetNode());
        StopAllRoutines();
        CancelInvokes();
        Pool::Despawn(GetNode());
    }
    if (m_ParticleFX) {
        m_ParticleFX->Stop();
        m_ParticleFX->GetNode().SetActive(false);
    }
}
