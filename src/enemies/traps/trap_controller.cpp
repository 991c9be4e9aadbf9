/*
 * Carries the life of a trap from arming through contact to its return to the pool, and the
 * repeated blows of the damaging kinds. IS_ACTIVE gates both TouchingHero and the pulse in
 * TrapDPS::Update, so a disarmed trap neither finds a hero nor renews contacts.
 */
#include "enemies/traps/trap_controller.h"

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "foundation/world/tags.h"
#include "rules/field/run_field.h"

void TrapController::OnCreate() {
    if (!m_CacheTransform) m_CacheTransform = GetNode();
}

void TrapController::ClearCallback() {
    OnTrapEnd.Clear();
}

void TrapController::ActiveTrap() {
    IS_ACTIVE = true;
}

void TrapController::DeActiveTrap() {
    IS_ACTIVE = false;
}

HeroController* TrapController::TouchingHero(const Collider& other) const {
    if (!IS_ACTIVE || !other.IsTrigger() || !other.HasTag(GameTag::HERO_HITBOX)) return nullptr;
    const Ref<HeroHitboxController> hitBox = other.Get<HeroHitboxController>();
    return hitBox && hitBox->m_Hero ? hitBox->m_Hero.Get() : nullptr;
}

void TrapController::FinishTrap() {
    // A trap back in its pool has ended already: the run's clearing may come after its own end.
    if (!IsActive()) return;
    // Disarmed before the handlers run, so none of them can meet a trap that still catches. The
    // despawn comes last because the handlers receive this trap by reference.
    DeActiveTrap();
    OnTrapEnd(*this);
    Pool::Despawn(GetNode());
}

void TrapDPS::OnCreate() {
    TrapController::OnCreate();
    if (!m_Collider) m_Collider = GetNode().Get<Collider>();
    CalcDam();
}

void TrapDPS::Update() {
    // With the default 0.5, a pulse at 10.0 seconds lets the frame at 10.4 pass and the next pulse
    // comes at 10.5 or just after.
    if (!IS_ACTIVE || !m_Collider || Time::Now() - timeCount < timeUpdate) return;
    timeCount = Time::Now();
    m_Collider->SetEnabled(false);
    m_Collider->SetEnabled(true);
}

void TrapDPS::OnTriggerEnter(Collider&) {}

void TrapDPS::HitHero(HeroController& hero) const {
    if (hero.m_HeroDataCurrent && hero.m_HeroDataCurrent->m_ImmuneGroundPoison) return;
    DamModel hit;
    hit.m_Dam = m_Dam;
    if (m_DmgEffect.m_Type != DamEffect::None) {
        hit.m_DamEffect = m_DmgEffect;
        // The effect keeps its kind, but its strength is the trap's own damage, whatever value
        // m_DmgEffect holds.
        hit.m_DamEffect.m_Value = m_Dam;
    }
    hit.m_DamType = DamType::Melee;
    hit.m_InstanceID = RunField::NewHitID();
    hero.DoHittedByEnemies(hit, nullptr);
}
