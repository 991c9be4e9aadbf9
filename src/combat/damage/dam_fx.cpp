/*
 * Runs one lasting effect on an enemy or a hero. Both starts record the victim and go through
 * Begin, which sets the damage, the clock and the look; LateUpdate then calls Tick at intervals
 * until the time is up and EndFX clears the references and switches the node off.
 */
#include "combat/damage/dam_fx.h"

#include "combat/damage/dam_model.h"
#include "combat/hero/hero_controller.h"
#include "data/catalogue/enemies/dam_effect_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/animation/rig.h"
#include "engine/time/time.h"
#include "rules/field/run_field.h"

namespace {

constexpr float kTickInterval = 1;

}  // namespace

void DamFX::OnCreate() {
    m_DefaultScale = GetNode().LocalScale();
}

void DamFX::StartDamFX(EnemyController& victim, const DamEffectModel& effect) {
    m_Enemy = victim;
    isFromHero = true;
    Begin(effect);
    // Ice on a boss or an elite freezes nothing, so nothing shows it; it still hurts.
    if (m_DamEffect == DamEffect::Ice && !victim.IsMob()) StopFX();
}

void DamFX::StartDamFXHero(HeroController& victim, EnemyController* culprit, const DamEffectModel& effect,
                           bool fromHero) {
    m_EnemyHero = victim;
    m_EnemyOwner = culprit ? Ref<EnemyController>(*culprit) : Ref<EnemyController>();
    isFromHero = fromHero;
    Begin(effect);
    if (m_DamEffect == DamEffect::Ice) {
        // Begin has to come first: it starts the rig that is stopped here and sets the
        // m_EffectTime that the buffs last for.
        StopFX();
        victim.AddBuff(AlignmentStatus::IceSlow, m_EffectTime);
    } else if (m_DamEffect == DamEffect::Fire) {
        victim.AddBuff(AlignmentStatus::Burn, m_EffectTime);
    }
}

void DamFX::Begin(const DamEffectModel& effect) {
    m_DamEffect = effect.m_Type;
    IS_ACTIVE = true;
    // A share times a base: 0.05 of 200 makes 10 a tick. The run time below starts over but
    // m_DmgTime does not, so frequent restarts neither hurry the ticks nor hold them off.
    m_Dmg = effect.m_EffectValue * effect.m_Value;
    m_TimeCount = 0;
    m_EffectTime = effect.m_EffectTime;
    GetNode().SetActive(true);
    PlayFX();
}

void DamFX::EndFX() {
    StopFX();
    IS_ACTIVE = false;
    m_Enemy = {};
    m_EnemyHero = {};
    m_HeroOwner = {};
    m_EnemyOwner = {};
    GetNode().SetActive(false);
}

void DamFX::LateUpdate() {
    if (!IS_ACTIVE) return;
    // Checked before the tick, so an effect whose time is up deals no more. A first run of 3 s,
    // with m_DmgTime at 0.5, ticks at about 0.5, 1.5 and 2.5 s.
    if (m_TimeCount >= m_EffectTime) return EndFX();
    const float dt = Time::Delta();
    m_DmgTime -= dt;
    if (m_DmgTime <= 0) {
        Tick();
        m_DmgTime = kTickInterval;
    }
    m_TimeCount += dt;
}

// Each tick is a hit of its own, so the victim's identity check lets it through.
void DamFX::Tick() {
    if (m_Dmg <= 0 || !RunField::HasRun()) return;
    DamModel hit;
    hit.m_Dam = m_Dmg;
    hit.m_InstanceID = RunField::NewHitID();
    // The effect may outlast its victim, so a dead one takes no tick. The hit carries just damage
    // and identity.
    if (m_Enemy && m_Enemy->IS_ALIVE) m_Enemy->DoHitted(hit);
    if (m_EnemyHero && m_EnemyHero->IS_ALIVE) m_EnemyHero->DoHittedByEnemies(hit, nullptr);
}

void DamFX::PlayFX() {
    if (!m_FX) return;
    m_FX->GetNode().SetActive(true);
    m_FX->Set(0, "loop", true);
}

void DamFX::StopFX() {
    if (!m_FX) return;
    m_FX->ClearTracks();
    m_FX->GetNode().SetActive(false);
}
